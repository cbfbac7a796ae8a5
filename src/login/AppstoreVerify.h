// The start-up version check: asks the union-account server for the current
// version ("newcheckapp"), sets the store-review mode (the installed version
// is newer than the announced one) and hands the reply to the update
// decision. A transport failure is retried once after 0.5 s; a second one
// asks "版本检测失败，是否重新检测" (OK: a new check, cancel: quit). The login
// start waits for the end of the check through setCallBack.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {
class DelayedCall;
}

namespace login {

class AppstoreVerify {
public:
    AppstoreVerify() = delete;

    static inline const std::string FAIL_TEXT = "版本检测失败，是否重新检测";
    static inline const std::string OP = "newcheckapp";
    static constexpr int kRepeatCount = 3;
    static constexpr double kRetryDelay = 0.5;

    // The store-review mode that UrlConfig's union-account address follows.
    static bool inVerify();

    // Starts a check (again after the failure dialog's OK).
    static void startVerify();
    // The one function to run once the check has let the game go on; at once
    // when it has already. A later call replaces a waiting function.
    static void setCallBack(std::function<void()> fn);

    static bool hasVerifyComplete();

    // Whether a reply is a usable version answer: a JSON object with
    // "appversion" and no member "code". Anything else (the helper's failure
    // texts, a body that is no JSON) is a failure of the request.
    static bool isVersionReply(const std::string& body);

    static void reset();

private:
    static void requestStep();
    static void onReply(unsigned chain, const std::string& body);
    static void onContinue();
};

}  // namespace login
