// The client of the channel operator's account server: turns an SDK
// authorization code into the channel user id and access token, checks a
// session and reports the game's activation. Every reply (or the HTTP
// helper's failure text) is raised as one GameServerEvent "server".
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/EventDispatcher.h"

namespace login {

class GameServerManager : public rt::EventDispatcher {
public:
    static inline const std::string KEY_GameActivate = "user!gameActivate.action";
    static inline const std::string KEY_GetAccessToken = "user!getAccessToken.action";
    static inline const std::string KEY_CheckSession = "user!checkSession.action";
    static inline const std::string KEY_GetUserInfo = "user!getUserInfo.action";
    static constexpr unsigned kTimeout = 60000;

    static GameServerManager& instance();
    static void reset();
    // The instance when one exists, else nullptr.
    static GameServerManager* existing();

    void setIp(std::string base, std::string platformflag, std::string gameid,
               std::optional<std::string> udid, std::optional<std::string> paytypeflag = std::nullopt,
               std::string country = "CN");

    void gameActive(const std::optional<std::string>& account, const std::optional<std::string>& serverid);
    void getAccessToken(const std::string& authCode);
    void checkSession(const std::optional<std::string>& sessionId, const std::optional<std::string>& uid);
    void getUserInfo(const std::string& accessToken, std::optional<std::string> accessSecret = std::nullopt);

    const std::string& base() const { return base_; }

private:
    using Fields = std::vector<std::pair<std::string, std::optional<std::string>>>;
    void requestWeb(const std::string& key, Fields fields);

    std::string base_;
    std::string platformflag_;
    std::string gameid_;
    std::optional<std::string> udid_;
    std::string paytypeflag_;
    std::string country_ = "CN";
};

}  // namespace login
