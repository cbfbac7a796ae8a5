// Stand-in of the channel operator's game SDK: initialisation, login and
// account-switch screens, forum, quit dialog, anti-addiction query and
// purchase are recorded; their results are status events that a test raises
// in the SDK's place, or that the stand-in raises itself when configured
// with an automatic login (the local servers' set-up).
#pragma once

#include <optional>
#include <string>

#include "runtime/NativeExtension.h"

namespace rt {

class ChannelSdk : public NativeExtension {
public:
    static inline const std::string EXTENSION_ID = "channel.sdk";
    // Status codes; the level is the result text.
    static inline const std::string CODE_INIT = "init_finished";
    static inline const std::string CODE_LOGIN = "login_result";  // "" = failed, else {"data":{"code":...}}
    static inline const std::string CODE_SWITCH_ACCOUNT = "switch_account_result";
    static inline const std::string CODE_QUIT = "quit_result";  // {"which":2} = quit
    static inline const std::string CODE_ANTI_ADDICTION = "anti_addiction_result";
    static inline const std::string CODE_REAL_NAME = "real_name_result";
    static inline const std::string CODE_BIND_PHONE = "bind_phone_result";
    static inline const std::string CODE_SETTINGS_CLOSED = "settings_closed";

    ChannelSdk() : NativeExtension(EXTENSION_ID) {}

    void init();
    void login(bool landscape, bool transparentBackground);
    void switchAccount(bool landscape, bool transparentBackground);
    void openForum(bool landscape);
    void quit(bool landscape);
    void antiAddictionQuery(const std::string& accessToken, const std::string& userId);
    void pay(int tierId);

    // With a code set, init answers CODE_INIT and each login or switch
    // answers with that authorization code; without, nothing answers.
    void setAutoLogin(std::optional<std::string> authorizationCode) {
        autoLogin_ = std::move(authorizationCode);
    }

private:
    void answerLogin(const std::string& code);
    std::optional<std::string> autoLogin_;
};

}  // namespace rt
