#include "net/C2SEmitter.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "messages/VossaC2SProto.h"
#include "net/Communication.h"

namespace net {

namespace {

// The user id of the session as the header carries it: the decimal text read
// as a number and cut to 32 bits; 0 for no text or one that is not a number.
std::int32_t userIdOf(const std::optional<std::string>& text) {
    if (!text) return 0;
    const std::string& s = *text;
    const std::size_t begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return 0;
    const std::size_t end = s.find_last_not_of(" \t\r\n") + 1;
    double number = 0;
    const auto [ptr, ec] = std::from_chars(s.data() + begin, s.data() + end, number);
    if (ec != std::errc{} || ptr != s.data() + end || !std::isfinite(number)) return 0;
    // A number beyond 32 bits wraps around modulo 2^32 rather than saturating.
    const double wrapped = std::fmod(std::trunc(number), 4294967296.0);
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped));
    return static_cast<std::int32_t>(bits);
}

}  // namespace

void C2SEmitter::sendMessage(std::string_view handler, msg::VossaC2SProto message, bool isNeedLoading,
                             bool log) {
    ++c2sFlag;
    message.protoId = c2sFlag;
    message.authkey = global::KWBaseData::author.value_or("");
    message.accountId = global::KWBaseData::accountId;
    message.req = handler;
    message.userId = userIdOf(global::KWBaseData::userId);
    if (global::UrlConfig::huodongXmlVersion) message.huodongVersion = global::UrlConfig::huodongXmlVersion;
    Communication::sendMessage(std::move(message), isNeedLoading, log);
}

void C2SEmitter::startInitGame() {
    sendMessage(REQ_Initgame, msg::VossaC2SProto{});
}

}  // namespace net
