// Failures that a test scripts on a route of the devserver: an error status, a reply that comes
// too late for the client, or a connection closed without any reply.
#pragma once

#include <chrono>
#include <cstddef>

namespace devserver {

// The servers the devserver plays, one route each.
enum class Route { Cdn, UnionAccount, Account, Game };
inline constexpr std::size_t kRouteCount = 4;

struct Fault {
    enum class Kind {
        Status,  // answer with `status` and an empty body
        Delay,   // hold the request for `delay`, then answer as usual
        Drop,    // close the connection without sending a byte
    };

    // A delay never holds a request longer than this, and stopping the server ends it at once,
    // so a scripted hang can never keep a test or the server from finishing.
    static constexpr std::chrono::minutes kMaxDelay{10};

    Kind kind = Kind::Status;
    int status = 500;
    std::chrono::milliseconds delay{0};

    static Fault withStatus(int status);
    // Clamped to kMaxDelay.
    static Fault delayed(std::chrono::milliseconds delay);
    static Fault dropped();
};

}  // namespace devserver
