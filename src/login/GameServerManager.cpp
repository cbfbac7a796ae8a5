/*
 * Turns each account call into one request to the operator's server and raises the reply as a
 * GameServerEvent on the manager. The calls go through requestWeb, which adds the fields stored by
 * setIp, so setIp must run before the first of them. The manager lives in one static slot that
 * instance() fills on demand; the reply looks it up there again, as it may have been reset
 * meanwhile.
 */
#include "login/GameServerManager.h"

#include <memory>

#include "login/GameServerEvent.h"
#include "login/PlatformManager.h"
#include "net/HttpRequest.h"
#include "runtime/UrlVariables.h"

namespace login {

namespace {
std::unique_ptr<GameServerManager>& slot() {
    static std::unique_ptr<GameServerManager> manager;
    return manager;
}
}  // namespace

GameServerManager& GameServerManager::instance() {
    if (!slot()) slot() = std::make_unique<GameServerManager>();
    return *slot();
}

// Does not create the manager, unlike instance(): null before the first use and after reset.
GameServerManager* GameServerManager::existing() {
    return slot().get();
}

void GameServerManager::reset() {
    slot().reset();
}

void GameServerManager::setIp(std::string base, std::string platformflag, std::string gameid,
                              std::optional<std::string> udid, std::optional<std::string> paytypeflag,
                              std::string country) {
    base_ = std::move(base);
    platformflag_ = std::move(platformflag);
    gameid_ = std::move(gameid);
    udid_ = std::move(udid);
    // Falls back to the stored platformflag_, as the parameter has been moved from; this must stay
    // below that assignment.
    paytypeflag_ = paytypeflag.value_or(platformflag_);
    country_ = std::move(country);
}

void GameServerManager::gameActive(const std::optional<std::string>& account,
                                   const std::optional<std::string>& serverid) {
    requestWeb(KEY_GameActivate, {{"account", account}, {"serverid", serverid}});
}

void GameServerManager::getAccessToken(const std::string& authCode) {
    requestWeb(KEY_GetAccessToken, {{"authCode", authCode}});
}

void GameServerManager::checkSession(const std::optional<std::string>& sessionId,
                                     const std::optional<std::string>& uid) {
    requestWeb(KEY_CheckSession, {{"sessionId", sessionId}, {"uid", uid}});
}

void GameServerManager::getUserInfo(const std::string& accessToken, std::optional<std::string> accessSecret) {
    requestWeb(KEY_GetUserInfo, {{"accessToken", accessToken}, {"accessSecret", std::move(accessSecret)}});
}

void GameServerManager::requestWeb(const std::string& key, Fields fields) {
    fields.emplace_back("platformflag", platformflag_);
    fields.emplace_back("gameid", gameid_);
    fields.emplace_back("udid", udid_);
    fields.emplace_back("country", country_);
    fields.emplace_back("paytypeflag", paytypeflag_);
    // Joined with nothing between, so any separator must already be in base_ or key.
    const std::string address = base_ + key;
    rt::UrlVariables own;
    // Fields without a value are left out of the logged address.
    for (const auto& [name, value] : fields)
        if (value) own.set(name, *value);
    const std::string logged = net::HttpRequest::maskedUrlForLog(address + "?" + own.toString());
    PlatformManager::getInstance().log(logged);
    // The operator's server gets every common field but the game's session key.
    rt::UrlVariables variables = net::HttpRequest::withCommonFields(fields);
    variables.remove("athor");
    // The callback holds copies and not this, so it can run after the manager is gone; with the
    // slot empty, the event is dropped.
    net::HttpRequest::getInstance().getRequest(
        address, variables,
        [key, logged](const std::string& text) {
            GameServerEvent event;
            event.url = logged;
            event.setKeyAndJson(key, text);
            if (slot()) slot()->dispatchEvent(event);
        },
        kTimeout, false, net::HttpRequest::DataFormat::Text, true);
}

}  // namespace login
