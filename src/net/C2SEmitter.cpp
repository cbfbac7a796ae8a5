#include "net/C2SEmitter.h"

#include <string_view>
#include <utility>

#include "global/KWBaseData.h"
#include "global/UrlConfig.h"

namespace net {

namespace {

C2SEmitter::Transport& transport() {
    static C2SEmitter::Transport instance;
    return instance;
}

// The user id text read as a decimal number and cut to 32 bits; none gives 0.
std::int32_t userIdOf(const std::optional<std::string>& text) {
    if (!text) return 0;
    std::string_view digits = *text;
    bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    std::uint32_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        value = value * 10u + static_cast<std::uint32_t>(c - '0');
    }
    return static_cast<std::int32_t>(negative ? 0u - value : value);
}

}  // namespace

void C2SEmitter::setTransport(Transport t) {
    transport() = std::move(t);
}

void C2SEmitter::sendMessage(const std::string& handler, msg::VossaC2SProto envelope, bool isNeedLoading,
                             bool log) {
    ++c2sFlag;
    envelope.protoId = c2sFlag;
    envelope.authkey = global::KWBaseData::author.value_or("");
    envelope.accountId = global::KWBaseData::accountId;
    envelope.req = handler;
    envelope.userId = userIdOf(global::KWBaseData::userId);
    if (global::UrlConfig::huodongXmlVersion) envelope.huodongVersion = global::UrlConfig::huodongXmlVersion;
    if (transport()) transport()(std::move(envelope), isNeedLoading, log);
}

}  // namespace net
