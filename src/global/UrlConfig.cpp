/*
 * Holds the login road's addresses and runs its two requests. Each request first takes an attempt
 * from a shared counter, then sends through the installed hook; its reply handler either calls the
 * request again on a failure or reports the outcome through a signal. The settings, the request
 * state and the signals live in function-local statics, apart from the public members, so a full
 * reset has to clear each group. The page addresses are built on each read from the stored reply
 * and the current session data.
 */
#include "global/UrlConfig.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "global/KWBaseData.h"
#include "global/SwitchConfig.h"
#include "global/Util.h"
#include "runtime/JsonValue.h"
#include "runtime/UrlVariables.h"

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
    // Blanks after the number are allowed, other trailing characters are not: "12 " gives 12,
    // "12a" gives 0.
    if (errno != 0 || end == text->c_str() || *end != '\0') return 0;
    // strtod also reads "nan" and "inf", and converting a double outside the int range is
    // undefined, so both are ruled out before the cast.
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
    // An installed lookup replaces the list search entirely: when it finds nothing, the list is
    // not tried. An absent server id is looked up as zone 0.
    if (settings().serverLookup) {
        server = settings().serverLookup(zoneId);
    } else {
        // With duplicate zone ids the first entry wins.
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
    // Works on a copy, so the stored address keeps its "VAR" and the next read fills in the server
    // id of that moment. With id 12, "news/VAR/page" becomes "news/12/page" before the parameters
    // are added. Absent session values are sent as empty texts.
    std::string address = *web.annoucementUrl;
    // The server id comes from the server list: percent-encoded, it stays one
    // path segment whatever it holds.
    if (auto at = address.find("VAR"); at != std::string::npos)
        address.replace(at, 3, rt::UrlVariables::escape(textOrEmpty(KWBaseData::serverId)));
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

// --- The two requests of the login road -----------------------------------

namespace {

// The hook and the counter serve both requests, so failures of one use up attempts of the other
// until the counter is reset.
struct RequestState {
    UrlConfig::SendHook send;
    int repeateAccount = UrlConfig::kRepeateCount;
};

RequestState& requests() {
    static RequestState r;
    return r;
}

// The reply as a JSON object that is no transport failure; nothing for a
// failure text of the helper (a member "code"), a body that does not parse
// and one that is not an object: each costs the chain one attempt.
std::optional<rt::Json> usableReply(const std::string& body) {
    rt::JsonParseResult parsed = rt::parseJson(body);
    if (!parsed || !parsed.value->is_object() || parsed.value->contains("code")) return std::nullopt;
    return std::move(parsed.value);
}

UrlConfig::Text memberText(const rt::Json& reply, const char* key) {
    const auto it = reply.find(key);
    // A JSON null counts as a missing member. Other values that are not strings are kept as their
    // JSON text.
    if (it == reply.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    return rt::dumpJson(*it);
}

double memberNumber(const rt::Json& reply, const char* key) {
    const auto it = reply.find(key);
    if (it == reply.end()) return 0;
    return rt::looseNumber(*it).value_or(0);
}

// Takes one attempt; false (after firing requstWebResult(false)) when none is left.
bool takeAttempt() {
    // From 3 the counter passes at 2, 1 and 0; the fourth call reaches -1 and reports failure. A
    // success does not refill it, so resetRepeateCount has to run before a new chain.
    if (--requests().repeateAccount < 0) {
        UrlConfig::requstWebResult().dispatch(false);
        return false;
    }
    return true;
}

void send(const UrlConfig::Text& url, UrlConfig::RequestParams params, UrlConfig::ReplyHandler handler,
          unsigned timeoutMs, bool masked) {
    // Carries a "code" member so that usableReply rejects it: a missing hook or address then runs
    // through the same retry path as a transport failure. The handler is called directly here, so
    // the retries nest, and the attempt counter ends them.
    static const std::string kNoHelper = R"({"code":"101","desc":"IOError"})";
    if (!requests().send || !url || url->empty()) return handler(kNoHelper);
    requests().send(*url, std::move(params), std::move(handler), timeoutMs, masked);
}

void resetRequestState() {
    requests() = RequestState();
    // The signals are statics outside RequestState, so their listeners have to be removed
    // separately.
    UrlConfig::requstWebResult().removeAll();
    UrlConfig::ShowAlert_SN().removeAll();
}

}  // namespace

std::pair<std::string, std::string> UrlConfig::unionAccountUrlsFor(std::string_view baseUrl) {
    // All trailing slashes go: "host//" gives "host/pre/AccountServer".
    std::string base(baseUrl);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return {base + "/pre/AccountServer", base + "/review/pre/AccountServer"};
}

void UrlConfig::setUnionAccountServer(std::string_view baseUrl) {
    auto [live, review] = unionAccountUrlsFor(baseUrl);
    setUnionAccountUrls(std::move(live), std::move(review));
}

void UrlConfig::setSendHook(SendHook hook) {
    requests().send = std::move(hook);
}

void UrlConfig::resetRepeateCount() {
    requests().repeateAccount = kRepeateCount;
}

int UrlConfig::repeateCount() {
    return requests().repeateAccount;
}

rt::Signal<bool>& UrlConfig::requstWebResult() {
    static rt::Signal<bool> signal;
    return signal;
}

rt::Signal<bool, double, double>& UrlConfig::ShowAlert_SN() {
    static rt::Signal<bool, double, double> signal;
    return signal;
}

void UrlConfig::checkServerUsable() {
    if (!takeAttempt()) return;
    // The parameters are built anew for each attempt, so a retry uses the server id and address
    // current at that time.
    send(
        maintainUrl, {{"sid", KWBaseData::serverId}},
        [](const std::string& body) {
            const std::optional<rt::Json> reply = usableReply(body);
            if (!reply) return checkServerUsable();
            const auto result = reply->find("result");
            // Both comparisons need the member to be present, so a reply without "result" ends at
            // the floating text. That branch and the alert leave requstWebResult silent.
            if (result != reply->end() && rt::looseEquals(*result, 1))
                return requstWebResult().dispatch(true);
            if (result != reply->end() && rt::looseEquals(*result, 0))
                return ShowAlert_SN().dispatch(true, memberNumber(*reply, "maintainStart"),
                                               memberNumber(*reply, "maintainEnd"));
            Util::flow(PARAMS_ERROR);
        },
        30000, true);
}

void UrlConfig::requstWebAddress() {
    if (!takeAttempt()) return;
    send(
        WebAddressRequestUrl(), {},
        [](const std::string& body) {
            const std::optional<rt::Json> reply = usableReply(body);
            if (!reply) return requstWebAddress();
            // Stored before the signal fires, so listeners already read the new addresses. The
            // whole set is replaced: a member missing from this reply becomes absent even if an
            // earlier reply had it. The values must follow the field order of WebAddress.
            storeWebAddress({memberText(*reply, "accountServerUrl"), memberText(*reply, "serverUrl"),
                             memberText(*reply, "annoucementUrl"), memberText(*reply, "annoucementVersion"),
                             memberText(*reply, "gonglveUrl"), memberText(*reply, "gonglveVersion")});
            requstWebResult().dispatch(true);
        },
        60000, false);
}

void UrlConfig::resetRequests() {
    resetRequestState();
}

void UrlConfig::reset() {
    // The members are listed by hand; a new Text member has to be added here to be cleared as
    // well.
    for (Text* t :
         {&maintainUrl, &xmlZipUrl, &xmlVersion, &huodongXmlUrl, &huodongXmlVersion, &serverListZip,
          &serverListVersion, &maxServerId, &weihuUrl, &welcomeUrl, &cdnCaheImg_PreUrl, &apkUrl, &apkVersion})
        t->reset();
    inVerify = false;
    // Also drops the union-account addresses and the server lookup, and the next call drops the
    // send hook, so all of them must be set again before the login road can run.
    settings() = Settings();
    resetRequests();
}

}  // namespace global
