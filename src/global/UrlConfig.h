// The addresses of the servers and pages and the versions of the downloadable
// data, learned during the login road; the union-account address follows the
// store-review mode on every read.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "global/ServerData.h"

namespace global {

class UrlConfig {
public:
    UrlConfig() = delete;

    using Text = std::optional<std::string>;

    // Written by the union login as its reply keys come (a missing key makes
    // the member absent).
    static inline Text maintainUrl;        // "maintainUrl"
    static inline Text xmlZipUrl;          // "xmlUrl"
    static inline Text xmlVersion;         // "xmlVersion"
    static inline Text huodongXmlUrl;      // "huodongUrl"
    static inline Text huodongXmlVersion;  // "huodongVersion"
    static inline Text serverListZip;      // "su"
    static inline Text serverListVersion;  // "sv"
    static inline Text maxServerId;        // "lastopen", a number as text
    static inline Text weihuUrl;           // "maintainPage"
    static inline Text welcomeUrl;         // "welcomeUrl"
    static inline Text cdnCaheImg_PreUrl;  // "imgUrl"
    static inline Text apkUrl;             // "appurl"
    static inline Text apkVersion;         // "appversion"

    // The store-review mode; the start-up version check sets it.
    static inline bool inVerify = false;

    // The live and the review union-account addresses, settings of the build.
    static void setUnionAccountUrls(std::string live, std::string review);
    // The review address while the version check is switched on and the client
    // is in store-review mode, else the live address.
    static const std::string& UnionAccountUrl();

    // The chosen server's web-address request address: the serverUrl of the
    // listed server whose zone id is the session's server id.
    static Text WebAddressRequestUrl();
    // How a zone id finds its listed server; by default a search of
    // KWBaseData::serverList. The server list installs its own lookup.
    static void setServerLookup(std::function<std::optional<ServerData>(int zoneId)> lookup);

    // What the web-address request stores from its reply.
    struct WebAddress {
        Text accountServerUrl;
        Text serverUrl;
        Text annoucementUrl;
        Text annoucementVersion;
        Text gonglveUrl;
        Text gonglveVersion;
    };
    static void storeWebAddress(const WebAddress& reply);

    static const Text& accountServerUrl();
    static const Text& serverUrl();
    // The announcement address with its first "VAR" replaced by the server id,
    // followed by aid, uid, sid and annoucementVersion; absent without an address.
    static Text annoucementUrl();
    // The guide address followed by uid, aid, sid and version (not the auth key).
    static Text gonglveUrl();

    // Everything absent and the settings empty: the state of a fresh process.
    static void reset();
};

}  // namespace global
