/*
 * Records requests to the SDK through call() and, when an automatic login code is set, raises the
 * matching status event itself. Login and account switch share answerLogin() and differ there just
 * in the status code; the other requests except init() are recorded without an answer.
 */
#include "runtime/ChannelSdk.h"

#include "runtime/JsonValue.h"

namespace rt {

namespace {
std::string flag(bool b) {
    return b ? "true" : "false";
}
}  // namespace

void ChannelSdk::init() {
    call("init");
    if (autoLogin_) raiseStatus(CODE_INIT, "");
}

void ChannelSdk::login(bool landscape, bool transparentBackground) {
    call("login", {flag(landscape), flag(transparentBackground)});
    answerLogin(CODE_LOGIN);
}

void ChannelSdk::switchAccount(bool landscape, bool transparentBackground) {
    call("switchAccount", {flag(landscape), flag(transparentBackground)});
    answerLogin(CODE_SWITCH_ACCOUNT);
}

void ChannelSdk::openForum(bool landscape) {
    call("forum", {flag(landscape)});
}

void ChannelSdk::quit(bool landscape) {
    call("quit", {flag(landscape)});
}

void ChannelSdk::antiAddictionQuery(const std::string& accessToken, const std::string& userId) {
    call("antiAddiction", {accessToken, userId});
}

void ChannelSdk::pay(int tierId) {
    call("pay", {std::to_string(tierId)});
}

void ChannelSdk::answerLogin(const std::string& code) {
    if (!autoLogin_) return;
    // With the code "abc" the level becomes {"data":{"code":"abc"}}.
    Json result = Json::object();
    result["data"] = Json::object();
    result["data"]["code"] = *autoLogin_;
    raiseStatus(code, dumpJson(result));
}

}  // namespace rt
