// The one place where the client turns a game operation into a request to the
// game server: the handler names, the builders and the sender that stamps the header.
#pragma once

#include <cstdint>
#include <string>

#include "messages/VossaC2SProto.h"

namespace net {

class C2SEmitter {
public:
    C2SEmitter() = delete;

    // The request counter: 10000 at start, raised by one for every request
    // sent, and never set back while the process runs (logouts included).
    static inline std::int32_t c2sFlag = 10000;

    static inline const std::string REQ_Initgame = "GetUserInitHandler";

    // Stamps the header (counter, auth key, account id, handler name, user id,
    // event-data version) and hands the envelope to the transport. A request
    // with isNeedLoading false is silent: it does not raise the busy indicator.
    static void sendMessage(const std::string& handler, msg::VossaC2SProto message, bool isNeedLoading = true,
                            bool log = true);

    // Asks for the player's whole state after entering the game.
    static void startInitGame();

    // The counter back at 10000: the state of a fresh process, for tests.
    static void reset() { c2sFlag = 10000; }
};

}  // namespace net
