/*
 * Sends the account requests and keeps their answers in KWBaseData. The order matters: setServerId
 * stores the server that both requests send, and the name stored from nameGame's reply is what
 * chooseCard sends. Values are stored before the step is dispatched, so listeners read the new
 * ones. A failed request shows a floating text and dispatches no step.
 */
#include "login/AccountControl.h"

#include <memory>
#include <optional>

#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "global/Util.h"
#include "net/HttpRequest.h"
#include "runtime/JsonValue.h"

namespace login {

namespace {
std::unique_ptr<AccountControl>& slot() {
    static std::unique_ptr<AccountControl> instance;
    return instance;
}

// Absent and null both give nullopt; a string comes back without quotes and other values as JSON
// text, so the number 42 gives "42".
std::optional<std::string> member(const rt::Json& reply, const char* key) {
    const auto it = reply.find(key);
    if (it == reply.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    return rt::dumpJson(*it);
}

// The reply as an object (empty when it does not parse) and its result as an
// integer, absent counting 0.
std::pair<rt::Json, double> readReply(const std::string& text) {
    const rt::JsonParseResult parsed = rt::parseJson(text);
    rt::Json reply = parsed && parsed.value->is_object() ? *parsed.value : rt::Json::object();
    const auto result = reply.find("result");
    // Text that is not a JSON object therefore ends as 0, which both handlers treat as a refusal.
    const double number = result != reply.end() ? rt::looseNumber(*result).value_or(0) : 0;
    return {std::move(reply), number};
}

void send(net::HttpRequest::Fields fields, net::HttpRequest::Handler handler) {
    net::HttpRequest::getInstance().postRequest(
        global::UrlConfig::accountServerUrl().value_or(""), std::move(fields), std::move(handler),
        AccountControl::kTimeout, false, net::HttpRequest::DataFormat::Text, true,
        net::HttpRequest::Author::Renew);
}
}  // namespace

AccountControl& AccountControl::getInstance() {
    if (!slot()) slot() = std::make_unique<AccountControl>();
    return *slot();
}

void AccountControl::reset() {
    slot().reset();
}

void AccountControl::setServerId(int serverId) {
    global::KWBaseData::serverId = std::to_string(serverId);
    loginStep_SN.dispatch(Login_Step_ChooseServer);
}

void AccountControl::nameGame(const std::string& name) {
    using global::KWBaseData;
    send({{"op", "registeruser"},
          {"aid", KWBaseData::accountId},
          {"sid", KWBaseData::serverId},
          {"un", encodeURI(name)}},
         [](const std::string& text) {
             // The handler captures no instance and checks the slot instead: after a reset, a late
             // reply changes nothing.
             if (!slot()) return;
             const auto [reply, result] = readReply(text);
             if (result <= 0) return global::Util::flow(NAME_ERROR);
             KWBaseData::userName = member(reply, "un");
             KWBaseData::author = member(reply, "ak");
             slot()->loginStep_SN.dispatch(Login_Step_Name_Complete);
         });
}

// The callback moves into the handler and lives until the reply; it does not run if the control
// was reset meanwhile.
void AccountControl::chooseCard(int initId, std::function<void()> refused) {
    using global::KWBaseData;
    send({{"op", "inituser"},
          {"aid", KWBaseData::accountId},
          {"sid", KWBaseData::serverId},
          {"un", KWBaseData::userName},
          {"cid", std::to_string(initId)}},
         [refused = std::move(refused)](const std::string& text) {
             if (!slot()) return;
             const auto [reply, result] = readReply(text);
             if (result <= 0) {
                 global::Util::flow(CARD_ERROR);
                 if (refused) refused();
                 return;
             }
             KWBaseData::userId = member(reply, "id");
             KWBaseData::author = member(reply, "ak");
             slot()->loginStep_SN.dispatch(Login_Step_Role_Complete);
         });
}

// Works on bytes, not characters: "é" is C3 A9 in UTF-8 and becomes "%C3%A9". The percent sign is
// not among the kept characters, so "%" becomes "%25" and a name that is already escaped is
// escaped again.
std::string AccountControl::encodeURI(std::string_view text) {
    static constexpr std::string_view kept = "@-_.!~*'();/?:&=+$,#";
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Plain char may be signed; without the cast a byte such as 0xC3 could be negative and
        // index outside hex.
        const auto byte = static_cast<unsigned char>(c);
        const bool alnum =
            (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
        if (alnum || kept.find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            // The high four bits give the first digit and the low four the second: a space, 0x20,
            // gives "%20".
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    return out;
}

}  // namespace login
