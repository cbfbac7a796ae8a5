/*
 * Answers the login, naming and first-card requests by looking accounts and players up in maps
 * that one mutex guards, and the channel actions from fixed or preset results. The ways to log in
 * end in loginReply, which numbers the open id and issues a key; naming and the first card issue
 * their own. State is read and written under the mutex, while the key and player callbacks run
 * after it is released. The handlers installed in the server's tables hold a pointer to this
 * object, so it must outlive their use.
 */
#include "devserver/LoginOps.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "devserver/DevServer.h"

namespace devserver {

namespace {
// The client escapes a typed name as a web address component before it goes
// into the form (which the transport escapes again): the name the account
// server keeps and answers is the text as typed.
std::string unescapeComponent(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits after the percent sign: "100%" stays as typed, while
        // "%41" becomes 4 * 16 + 1 = 65, the letter A. The length test comes first so that neither
        // digit is read past the end.
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string param(const Params& params, const char* name) {
    const auto it = params.find(name);
    return it != params.end() ? it->second : std::string();
}

// A missing version file leaves the string empty rather than failing the login. The file is read
// anew at each call, so a changed version shows in the next reply.
std::string readVersion(const std::string& archive) {
    std::ifstream in(defaultCdnRoot() / (archive + ".version"));
    std::string version;
    std::getline(in, version);
    return version;
}
}  // namespace

void LoginOps::install() {
    OpTable& unionOps = server_.unionAccount();
    unionOps.set("unionlogin", [this](const Params& p) {
        if (param(p, "openid").empty() || param(p, "token").empty()) return Json{{"result", -1004}};
        return loginReply(param(p, "openid"));
    });
    unionOps.set("denglu", [this](const Params& p) {
        const std::string name = param(p, "openid");
        // A unique_lock, because loginReply takes the same mutex, which is not recursive: entering
        // it with the lock still held would deadlock.
        std::unique_lock lock(mutex_);
        const auto it = accounts_.find(name);
        if (it == accounts_.end()) return Json{{"result", -1007}};
        if (it->second != param(p, "token")) return Json{{"result", -1008}};
        lock.unlock();
        return loginReply(name);
    });
    unionOps.set("registerAccount", [this](const Params& p) {
        const std::string name = param(p, "openid");
        const std::string token = param(p, "token");
        if (name.empty() || token.empty()) return Json{{"result", -1004}};
        std::unique_lock lock(mutex_);
        if (accounts_.contains(name)) return Json{{"result", -1001}};
        accounts_[name] = token;
        lock.unlock();
        return loginReply(name);
    });
    unionOps.set("jpushtoken", [this](const Params& p) {
        const std::lock_guard lock(mutex_);
        pushTokens_.push_back(param(p, "jtoken"));
        return Json{{"result", 1}};
    });
    OpTable& account = server_.account();
    account.set("registeruser", [this](const Params& p) {
        const std::string name = unescapeComponent(param(p, "un"));
        if (name.empty()) return Json{{"result", -1}};
        std::unique_lock lock(mutex_);
        // Names are unique within a zone, not across zones. The scan includes the caller's own
        // entry, so sending the name it already has is answered with -2 too.
        for (const auto& [key, player] : players_)
            if (key.second == param(p, "sid") && player.name == name) return Json{{"result", -2}};
        const int aid = std::atoi(param(p, "aid").c_str());
        players_[{aid, param(p, "sid")}].name = name;
        const std::string key = issueKey();
        lock.unlock();
        tell(key);
        return Json{{"result", 1}, {"un", name}, {"ak", key}};
    });
    account.set("inituser", [this](const Params& p) {
        const int card = std::atoi(param(p, "cid").c_str());
        std::unique_lock lock(mutex_);
        const int aid = std::atoi(param(p, "aid").c_str());
        auto player = players_.find({aid, param(p, "sid")});
        // A name given to addNamedPlayer gets its entry under the request's account and zone here,
        // with no card yet; that is how it is known on every zone.
        if (player == players_.end() &&
            std::find(namedPlayers_.begin(), namedPlayers_.end(), param(p, "un")) != namedPlayers_.end())
            player = players_.insert({{aid, param(p, "sid")}, Player{param(p, "un"), 0}}).first;
        // The end test must stay first, since the rest reads through the iterator. A card that is
        // not a number reads as 0 and is refused by the range.
        if (player == players_.end() || player->second.name != param(p, "un") || card < 1 || card > 4)
            return Json{{"result", -1}};
        player->second.card = card;
        // Built from the account number alone: aid 7 gives 10007, on whichever zone the player is.
        const std::int32_t userId = 10000 + player->first.first;
        const std::string id = std::to_string(userId);
        const std::string key = issueKey();
        // Copied while locked: once the mutex is free, another worker may rename the player or a
        // setter replace the callback.
        const std::string name = player->second.name;
        const auto created = created_;
        lock.unlock();
        tell(key);
        if (created) created(userId, name, card);
        return Json{{"result", 1}, {"id", id}, {"ak", key}};
    });
}

// The caller must hold the mutex, as the counter and the last key are changed here without
// locking. The first key is "dev-key-1".
std::string LoginOps::issueKey() {
    lastKey_ = "dev-key-" + std::to_string(++nextKey_);
    return lastKey_;
}

// The callback is copied under the lock and called without it, so it may call back into this
// object. Callers must therefore have released the mutex first.
void LoginOps::tell(const std::string& key) const {
    std::function<void(const std::string&)> issued;
    {
        const std::lock_guard lock(mutex_);
        issued = issued_;
    }
    if (issued) issued(key);
}

void LoginOps::addNamedPlayer(const std::string& name) {
    const std::lock_guard lock(mutex_);
    namedPlayers_.push_back(name);
}

void LoginOps::setPlayerCreated(
    std::function<void(std::int32_t userId, const std::string& name, int initId)> created) {
    const std::lock_guard lock(mutex_);
    created_ = std::move(created);
}

void LoginOps::setKeyIssued(std::function<void(const std::string& key)> issued) {
    const std::lock_guard lock(mutex_);
    issued_ = std::move(issued);
}

Json LoginOps::loginReply(const std::string& openid) {
    int aid = 0;
    std::string key;
    {
        const std::lock_guard lock(mutex_);
        auto it = accountIds_.find(openid);
        // The map's size is read before the insertion, so the first open id gets 7 and the second
        // 8; entries are not removed, so numbers do not repeat.
        if (it == accountIds_.end())
            it = accountIds_.emplace(openid, static_cast<int>(accountIds_.size()) + 7).first;
        aid = it->second;
        key = issueKey();
    }
    // Told before the reply is returned, so a listener knows the key before the client can use it.
    tell(key);
    const std::string base = server_.baseUrl();
    return Json{{"result", 1},
                {"aid", aid},
                {"ak", key},
                {"lastServerId", DevServer::kLastOpenZone},
                {"sv", server_.serverListVersion()},
                {"su", server_.serverListUrl()},
                {"xmlVersion", readVersion("xml.zip")},
                {"xmlUrl", server_.cdnUrl("xml.zip", readVersion("xml.zip"))},
                {"lastopen", DevServer::kLastOpenZone},
                {"maintainUrl", server_.maintainUrl()},
                {"appurl", base + "/cdn/app.apk"},
                {"appversion", server_.options().appVersion},
                {"maintainPage", base + "/cdn/maintain.html"},
                {"welcomeUrl", base + "/cdn/welcome.html"},
                {"huodongUrl", server_.cdnUrl("huodongxml.zip", readVersion("huodongxml.zip"))},
                {"huodongVersion", readVersion("huodongxml.zip")},
                {"imgUrl", server_.pictureUrl()}};
}

void LoginOps::setKnownAuthCode(std::string code) {
    const std::lock_guard lock(mutex_);
    knownAuthCode_ = std::move(code);
}

void LoginOps::setChannelResult(const std::string& member, Json result) {
    const std::lock_guard lock(mutex_);
    channelResults_[member] = std::move(result);
}

std::vector<std::string> LoginOps::pushTokens() const {
    const std::lock_guard lock(mutex_);
    return pushTokens_;
}

void LoginOps::addAccount(const std::string& name, const std::string& token) {
    const std::lock_guard lock(mutex_);
    accounts_[name] = token;
}

std::string LoginOps::lastIssuedKey() const {
    const std::lock_guard lock(mutex_);
    return lastKey_;
}

Json LoginOps::channel(const std::string& action, const Params& params) {
    const std::lock_guard lock(mutex_);
    const auto result = [this](const std::string& member) {
        const auto it = channelResults_.find(member);
        return it != channelResults_.end() ? it->second : Json{{"code", 0}};
    };
    if (action == "user!getUserInfo.action") {
        // The request's accessToken carries the authorization code here; the access token proper
        // is in the answer.
        if (param(params, "accessToken") != knownAuthCode_) return Json{{"infoResult", {{"code", 1}}}};
        return Json{{"infoResult",
                     {{"code", 0},
                      {"uid", kChannelUid},
                      {"accessToken", kChannelAccessToken},
                      {"refreshToken", "r"}}}};
    }
    if (action == "user!checkSession.action") return Json{{"checkResult", result("checkResult")}};
    if (action == "user!gameActivate.action") return Json{{"activeResult", result("activeResult")}};
    if (action == "user!getAccessToken.action") return Json{{"authResult", result("authResult")}};
    return Json{{"error", "unknown action"}};
}

}  // namespace devserver
