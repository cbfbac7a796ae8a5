/*
 * Runs the version check as a chain of requests: startVerify resets the state, requestStep sends,
 * and onReply either schedules the next attempt or hands the body to the update decision. The
 * login's callback waits in one static State until continue_SN reaches onContinue. A forced update
 * leaves that callback waiting, since the decision then shows its dialog in place of the signal.
 */
#include "login/AppstoreVerify.h"

#include "global/ApplicationInfoDesc.h"
#include "global/ChannelPlatform.h"
#include "global/UrlConfig.h"
#include "login/AppUpdateControl.h"
#include "net/HttpRequest.h"
#include "runtime/DelayedCall.h"
#include "runtime/JsonValue.h"

namespace login {

namespace {

struct State {
    bool hasVerifyComplete = false;
    std::function<void()> fn;
    int repeatCount = AppstoreVerify::kRepeatCount;
    // Each start is a chain of its own; a reply of an earlier chain is dropped.
    unsigned chain = 0;
    std::shared_ptr<rt::DelayedCall> retry;
};

State& state() {
    static State s;
    return s;
}

void cancelRetry() {
    if (state().retry) state().retry->kill();
    state().retry.reset();
}

}  // namespace

bool AppstoreVerify::inVerify() {
    return global::UrlConfig::inVerify;
}

bool AppstoreVerify::hasVerifyComplete() {
    return state().hasVerifyComplete;
}

bool AppstoreVerify::isVersionReply(const std::string& body) {
    const rt::JsonParseResult parsed = rt::parseJson(body);
    return parsed && parsed.value->is_object() && !parsed.value->contains("code") &&
           parsed.value->contains("appversion");
}

void AppstoreVerify::startVerify() {
    cancelRetry();
    // Raised before requestStep, which captures the number, so a reply still on its way from the
    // previous check no longer matches.
    ++state().chain;
    state().hasVerifyComplete = false;
    state().repeatCount = kRepeatCount;
    requestStep();
}

void AppstoreVerify::requestStep() {
    state().retry.reset();
    // The count drops before the test, so 3 allows two requests: 2 sends, 1 sends again after a
    // failure, 0 shows the dialog.
    if (--state().repeatCount <= 0) {
        AppUpdateControl::showConfirm(
            FAIL_TEXT, &AppstoreVerify::startVerify, [] { AppUpdateControl::exitAfter(0.5); }, true);
        return;
    }
    const global::ApplicationInfoDesc& info = global::ApplicationInfoDesc::NativeInfo();
    const unsigned chain = state().chain;
    net::HttpRequest::getInstance().getRequest(
        global::UrlConfig::UnionAccountUrl(),
        net::HttpRequest::Fields{
            {"op", OP}, {"appVs", info.versionStr}, {"platname", global::ChannelPlatform::getOnlyPlatName()}},
        [chain](const std::string& body) { onReply(chain, body); });
}

void AppstoreVerify::onReply(unsigned chain, const std::string& body) {
    if (chain != state().chain) return;
    if (!isVersionReply(body)) {
        cancelRetry();
        state().retry = rt::DelayedCall::create(kRetryDelay, [] { requestStep(); });
        return;
    }
    cancelRetry();
    const rt::Json reply = *rt::parseJson(body).value;
    const auto version = reply.find("appversion");
    // A version sent as a bare JSON number, such as 1.2, is compared by its decimal text.
    const std::string announced = version->is_string() ? version->get<std::string>() : rt::dumpJson(*version);
    // Part by part, so that installed 1.0.5 is not taken for newer than 1.1.
    global::UrlConfig::inVerify = global::ApplicationInfoDesc::compareVersions(
                                      global::ApplicationInfoDesc::NativeInfo().versionStr, announced) > 0;
    // Subscribed before the decision, which may raise the signal within the call; a later
    // subscription would miss it.
    AppUpdateControl::continue_SN().addOnce(&AppstoreVerify::onContinue);
    AppUpdateControl::proccessUpdate(body);
}

void AppstoreVerify::onContinue() {
    state().hasVerifyComplete = true;
    // Taken out of the state before it runs, so it runs once; the flag is already set, so a
    // setCallBack made inside it runs its function at once.
    std::function<void()> fn = std::move(state().fn);
    state().fn = nullptr;
    if (fn) fn();
}

void AppstoreVerify::setCallBack(std::function<void()> fn) {
    if (state().hasVerifyComplete) {
        if (fn) fn();
        return;
    }
    state().fn = std::move(fn);
}

void AppstoreVerify::reset() {
    cancelRetry();
    state() = State();
    global::UrlConfig::inVerify = false;
}

}  // namespace login
