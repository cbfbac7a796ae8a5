// The account-server side of the login road on the chosen game server: the
// server the player taps, naming a new player and creating it with the first
// card. Every step is reported on loginStep_SN.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/Signal.h"

namespace login {

class AccountControl {
public:
    static inline const std::string Login_Step_ChooseServer = "Login_Step_ChooseServer";
    static inline const std::string Login_Step_Name_Error = "Login_Step_Name_Error";
    static inline const std::string Login_Step_Name_Complete = "Login_Step_Name_Complete";
    static inline const std::string Login_Step_Role_Complete = "Login_Step_Role_Complete";
    static inline const std::string Login_Step_Account_Error = "Login_Step_Account_Error";
    static inline const std::string Login_Step_Account_Complete = "Login_Step_Account_Complete";
    static inline const std::string NAME_ERROR = "命名出错，请重新命名";
    static inline const std::string CARD_ERROR = "选择卡牌出错";
    static constexpr unsigned kTimeout = 60000;

    static AccountControl& getInstance();
    static void reset();

    void setServerId(int serverId);
    // "registeruser": names the player on the chosen server.
    void nameGame(const std::string& name);
    // "inituser": creates the player with the init-table row's first card.
    // `refused` runs when the request ends without success (a refusal or a
    // transport failure), after the floating text.
    void chooseCard(int initId, std::function<void()> refused = {});

    rt::Signal<const std::string&> loginStep_SN;

    // The URI escaping of a name: UTF-8 percent-encoded, letters, digits and
    // @ - _ . ! ~ * ' ( ) ; / ? : & = + $ , # left as they are.
    static std::string encodeURI(std::string_view text);
};

}  // namespace login
