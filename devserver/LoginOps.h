// The login side of the devserver: the union-account server's login ops
// ("unionlogin", "denglu", "registerAccount", "jpushtoken"), the account
// server's "registeruser" and "inituser", and the channel operator's account
// server (its four actions). Thread-safe: the server's workers call in.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Handlers.h"

namespace devserver {

class DevServer;

class LoginOps {
public:
    // The fixed suffix of a password token, the same as the client's.
    static constexpr const char* kTokenSuffix = "#*!~";
    // The channel user of an SDK login whose authorization code is known.
    static constexpr const char* kChannelUid = "360uid";
    static constexpr const char* kChannelAccessToken = "360access";

    explicit LoginOps(DevServer& server) : server_(server) {}

    // Puts the ops into the server's tables.
    void install();

    // The authorization code that "user!getUserInfo.action" knows (the SDK
    // stand-in's auto-login code).
    void setKnownAuthCode(std::string code);
    // The result objects of the channel actions: {"code": 0} unless set.
    void setChannelResult(const std::string& member, Json result);
    // The tokens "jpushtoken" received, in order.
    std::vector<std::string> pushTokens() const;
    // An account of the account table: name and token.
    void addAccount(const std::string& name, const std::string& token);
    // A player the account server knows by name on every zone, named but
    // without a first card yet (a "newenter" step 1 player).
    void addNamedPlayer(const std::string& name);
    // Told each first card taken ("inituser"): the new player's user id (the
    // "id" answered), its name and the init row id, outside the lock.
    void setPlayerCreated(
        std::function<void(std::int32_t userId, const std::string& name, int initId)> created);
    // The auth key issued last (by a login way, naming or the first card).
    std::string lastIssuedKey() const;
    // Told every key issued, outside the lock: a test makes the game server
    // expect it (GameServer::expectAuthkey), so the init reply follows.
    void setKeyIssued(std::function<void(const std::string& key)> issued);

    Json channel(const std::string& action, const Params& params);

private:
    struct Player {
        std::string name;
        int card = 0;
    };
    Json loginReply(const std::string& openid);
    std::string issueKey();
    void tell(const std::string& key) const;

    DevServer& server_;
    mutable std::mutex mutex_;
    std::string knownAuthCode_ = "dev-auth-code";
    std::map<std::string, Json> channelResults_;
    std::map<std::string, std::string> accounts_;            // name -> token
    std::map<std::string, int> accountIds_;                  // open id or name -> aid
    std::map<std::pair<int, std::string>, Player> players_;  // (aid, sid)
    std::vector<std::string> pushTokens_;
    std::string lastKey_;
    std::function<void(const std::string&)> issued_;
    std::function<void(std::int32_t, const std::string&, int)> created_;
    std::vector<std::string> namedPlayers_;
    int nextKey_ = 0;
};

}  // namespace devserver
