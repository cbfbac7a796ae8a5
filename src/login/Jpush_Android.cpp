#include "login/Jpush_Android.h"

#include <memory>

#include "global/KWBaseData.h"
#include "login/AndroidLib.h"

namespace login {

namespace {
std::unique_ptr<AndroidLib>& slot() {
    static std::unique_ptr<AndroidLib> wrapper;
    return wrapper;
}
bool& missing() {
    static bool flag = false;
    return flag;
}
}  // namespace

void Jpush_Android::PreInit() {
    if (slot()) return;
    slot() = std::make_unique<AndroidLib>(!missing());
    slot()->regrecv();
    slot()->initjpush();
}

AndroidLib* Jpush_Android::ext() {
    return slot().get();
}

rt::PushService* Jpush_Android::extension() {
    return slot() ? slot()->extCtx() : nullptr;
}

void Jpush_Android::reset() {
    slot().reset();
    missing() = false;
}

void Jpush_Android::setExtensionMissing(bool isMissing) {
    missing() = isMissing;
}

void Jpush_Android::init() {
    token_ = global::KWBaseData::accountId.value_or("") + global::KWBaseData::userId.value_or("");
    if (slot()) slot()->setAlias(*token_);
    success_SN_.dispatch();
}

}  // namespace login
