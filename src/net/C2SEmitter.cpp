/*
 * Fills in the header of each outgoing request and passes the envelope to the transport;
 * startInitGame takes the same path with an empty message.
 */
#include "net/C2SEmitter.h"

#include <optional>
#include <string>

#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "messages/VossaC2SProto.h"
#include "net/Communication.h"
#include "net/RequestTexts.h"

namespace net {

void C2SEmitter::sendMessage(std::string_view handler, msg::VossaC2SProto message, bool isNeedLoading,
                             bool log) {
    // Raised before it is stamped, so the first request of a process carries 10001 and the next
    // 10002.
    ++c2sFlag;
    message.protoId = c2sFlag;
    message.authkey = global::KWBaseData::author.value_or("");
    message.accountId = global::KWBaseData::accountId;
    message.req = handler;
    message.userId = request_texts::idNumber(global::KWBaseData::userId);
    // While huodongXmlVersion tests false, the field keeps whatever the message came with.
    if (global::UrlConfig::huodongXmlVersion) message.huodongVersion = global::UrlConfig::huodongXmlVersion;
    Communication::sendMessage(std::move(message), isNeedLoading, log);
}

void C2SEmitter::startInitGame() {
    sendMessage(REQ_Initgame, msg::VossaC2SProto{});
}

}  // namespace net
