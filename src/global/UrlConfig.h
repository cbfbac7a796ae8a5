// The addresses of the servers and pages and the versions of the downloadable
// data, learned during the login road; the union-account address follows the
// store-review mode on every read.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "global/ServerData.h"
#include "runtime/Signal.h"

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
    // The announcement address with its first "VAR" replaced by the server id
    // (percent-encoded), followed by aid, uid, sid and annoucementVersion; absent without an address.
    static Text annoucementUrl();
    // The guide address followed by uid, aid, sid and version (not the auth key).
    static Text gonglveUrl();

    // The live and review union-account addresses of a server stand-in (or a
    // test host) whose routes are below baseUrl: "<base>/pre/AccountServer"
    // and "<base>/review/pre/AccountServer". A trailing "/" of the base is dropped.
    static std::pair<std::string, std::string> unionAccountUrlsFor(std::string_view baseUrl);
    static void setUnionAccountServer(std::string_view baseUrl);

    // The two requests of the login road, sent through a hook that the HTTP
    // helper installs (this library stays free of HTTP). A request's
    // parameters go in order; an absent value is dropped. The reply handler
    // receives the body, or the helper's JSON failure text, exactly once.
    using RequestParams = std::vector<std::pair<std::string, std::optional<std::string>>>;
    using ReplyHandler = std::function<void(const std::string& body)>;
    using SendHook = std::function<void(const std::string& url, RequestParams params, ReplyHandler handler,
                                        unsigned timeoutMs, bool masked)>;
    static void setSendHook(SendHook hook);

    // The attempts shared by both requests: three per chain.
    static constexpr int kRepeateCount = 3;
    static void resetRepeateCount();
    static int repeateCount();

    // The maintenance check of the chosen server: GET maintainUrl with sid,
    // 30 s, busy mask. "result" 1 (loosely) fires requstWebResult(true), 0
    // fires ShowAlert_SN(true, maintainStart, maintainEnd), anything else
    // shows "params error". A transport failure (a JSON member "code") or a
    // body that is not a JSON object takes the next attempt; with none left,
    // requstWebResult(false).
    static void checkServerUsable();
    // The web-address request: GET WebAddressRequestUrl, 60 s, no mask. A
    // reply that is a JSON object without "code" stores the addresses and
    // fires requstWebResult(true); failures take the next attempt as above.
    static void requstWebAddress();

    static rt::Signal<bool>& requstWebResult();
    static rt::Signal<bool, double, double>& ShowAlert_SN();
    // The floating text of a maintenance reply that is neither open nor closed.
    static inline const std::string PARAMS_ERROR = "params error";

    // The requests' hook, counter and signal listeners as at start.
    static void resetRequests();

    // Everything absent and the settings empty: the state of a fresh process.
    static void reset();
};

}  // namespace global
