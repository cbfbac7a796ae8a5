#include "global/UrlConfig.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "global/KWBaseData.h"
#include "global/SwitchConfig.h"
#include "global/Util.h"

namespace global {

namespace {

struct Settings {
    std::string liveUnionAccountUrl;
    std::string reviewUnionAccountUrl;
    std::function<std::optional<ServerData>(int)> serverLookup;
    UrlConfig::WebAddress web;
};

Settings& settings() {
    static Settings s;
    return s;
}

// A zone id text as an integer: a text that is not a whole number counts 0.
int zoneIdOf(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 0;
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text->c_str(), &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    if (errno != 0 || end == text->c_str() || *end != '\0') return 0;
    if (std::isnan(value) || value > 2147483647.0 || value < -2147483648.0) return 0;
    return static_cast<int>(value);
}

std::string textOrEmpty(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

}  // namespace

void UrlConfig::setUnionAccountUrls(std::string live, std::string review) {
    settings().liveUnionAccountUrl = std::move(live);
    settings().reviewUnionAccountUrl = std::move(review);
}

const std::string& UrlConfig::UnionAccountUrl() {
    if (SwitchConfig::ST_VersionVerigy && inVerify) return settings().reviewUnionAccountUrl;
    return settings().liveUnionAccountUrl;
}

void UrlConfig::setServerLookup(std::function<std::optional<ServerData>(int)> lookup) {
    settings().serverLookup = std::move(lookup);
}

UrlConfig::Text UrlConfig::WebAddressRequestUrl() {
    const int zoneId = zoneIdOf(KWBaseData::serverId);
    std::optional<ServerData> server;
    if (settings().serverLookup) {
        server = settings().serverLookup(zoneId);
    } else {
        for (const ServerData& s : KWBaseData::serverList)
            if (s.zoneId == zoneId) {
                server = s;
                break;
            }
    }
    if (!server) return std::nullopt;
    return server->serverUrl;
}

void UrlConfig::storeWebAddress(const WebAddress& reply) {
    settings().web = reply;
}

const UrlConfig::Text& UrlConfig::accountServerUrl() {
    return settings().web.accountServerUrl;
}

const UrlConfig::Text& UrlConfig::serverUrl() {
    return settings().web.serverUrl;
}

UrlConfig::Text UrlConfig::annoucementUrl() {
    const WebAddress& web = settings().web;
    if (!web.annoucementUrl) return std::nullopt;
    std::string address = *web.annoucementUrl;
    if (auto at = address.find("VAR"); at != std::string::npos)
        address.replace(at, 3, textOrEmpty(KWBaseData::serverId));
    return Util::transArgToUrl(address, {{"aid", textOrEmpty(KWBaseData::accountId)},
                                         {"uid", textOrEmpty(KWBaseData::userId)},
                                         {"sid", textOrEmpty(KWBaseData::serverId)},
                                         {"annoucementVersion", textOrEmpty(web.annoucementVersion)}});
}

UrlConfig::Text UrlConfig::gonglveUrl() {
    const WebAddress& web = settings().web;
    if (!web.gonglveUrl) return std::nullopt;
    // The session's auth key stays out: a page does not need it, and an
    // address ends up in page logs and referrers.
    return Util::transArgToUrl(*web.gonglveUrl, {{"uid", textOrEmpty(KWBaseData::userId)},
                                                 {"aid", textOrEmpty(KWBaseData::accountId)},
                                                 {"sid", textOrEmpty(KWBaseData::serverId)},
                                                 {"version", textOrEmpty(web.gonglveVersion)}});
}

void UrlConfig::reset() {
    for (Text* t :
         {&maintainUrl, &xmlZipUrl, &xmlVersion, &huodongXmlUrl, &huodongXmlVersion, &serverListZip,
          &serverListVersion, &maxServerId, &weihuUrl, &welcomeUrl, &cdnCaheImg_PreUrl, &apkUrl, &apkVersion})
        t->reset();
    inVerify = false;
    settings() = Settings();
}

}  // namespace global
