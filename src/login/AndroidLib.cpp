/*
 * Forwards each operation to the push extension by function name and translates its status events
 * back into MyEvents for listeners of this object. Both directions depend on extCtx_, which is set
 * only in the constructor; when it is null, calls return at once and no event arrives.
 */
#include "login/AndroidLib.h"

#include "login/MyEvent.h"
#include "runtime/NativeExtension.h"
#include "runtime/PushService.h"

namespace login {

AndroidLib::AndroidLib(bool withExtension) {
    if (!withExtension) return;
    extCtx_ = std::make_unique<rt::PushService>();
    extCtx_->addEventListener(rt::NativeStatusEvent::STATUS, this, &AndroidLib::onStatus);
}

AndroidLib::~AndroidLib() {
    // The listener was registered with this object's address, so it is removed while the extension
    // still exists.
    if (extCtx_) extCtx_->removeEventListener(rt::NativeStatusEvent::STATUS, this, &AndroidLib::onStatus);
}

void AndroidLib::initjpush() {
    if (extCtx_) extCtx_->call(rt::PushService::FN_INIT);
}

void AndroidLib::regrecv() {
    if (extCtx_) extCtx_->call(rt::PushService::FN_REG);
}

void AndroidLib::setAlias(const std::string& alias) {
    if (extCtx_) extCtx_->call(rt::PushService::FN_SET_ALIAS, {alias});
}

void AndroidLib::setTags(const std::vector<std::string>& tags) {
    if (!extCtx_) return;
    std::string joined;
    // The tags travel as one argument: "a" and "b" become "a,b", and an empty list sends an empty
    // string.
    for (const std::string& tag : tags) joined += (joined.empty() ? "" : ",") + tag;
    extCtx_->call(rt::PushService::FN_SET_TAGS, {joined});
}

void AndroidLib::showToast(const std::string& msg) {
    if (extCtx_) extCtx_->call(rt::PushService::FN_TOAST, {msg});
}

void AndroidLib::stopPush() {
    if (extCtx_) extCtx_->call(rt::PushService::FN_STOP);
}

void AndroidLib::resumeJpush() {
    if (extCtx_) extCtx_->call(rt::PushService::FN_RESUME);
}

void AndroidLib::onStatus(rt::NativeStatusEvent& event) {
    std::string type;
    if (event.code() == rt::PushService::CODE_OPEN)
        type = EVT_OPENED;
    else if (event.code() == rt::PushService::CODE_NOTIFY)
        type = EVT_NOTIFY;
    else if (event.code() == rt::PushService::CODE_MESSAGE)
        type = EVT_MSG;
    else
        return;
    // Codes other than the three above have already returned; the level is passed on unchanged.
    MyEvent out(type, event.level());
    dispatchEvent(out);
}

}  // namespace login
