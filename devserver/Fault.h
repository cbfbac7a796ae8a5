// Failures that a test scripts on a route of the devserver, as a hostile or broken server would
// answer: an error status, a reply that comes too late or a byte at a time, a connection closed
// without any reply, a redirect, a huge answer, a data archive that inflates into a flood of rows.
//
// Faults also have a text form, so that the same cases can be played by hand (the executable's
// --fault option and its control route):
//
//   ROUTE[/NAME]:KIND[=VALUE][*TIMES]
//
//   ROUTE   cdn, union, review (the review union-account server), account, game, maintain,
//           channel (the channel operator's account server; its op is the action key)
//           (the maintenance check) or webaddress (the web-address requests of every zone)
//   NAME    cdn: the fault waits for a request of that file ("xml.zip", "xml.zip.version");
//           union, review, account: for a request of that op ("newcheckapp")
//   KIND    status=CODE   answer CODE with an empty body
//           delay=MS      hold the request MS milliseconds, then answer as usual
//           drop          close the connection without a byte
//           trickle=MS    the usual answer, one byte every MS milliseconds
//           redirect=URL  answer 307 with Location: URL
//           body=TEXT     answer 200 with TEXT as the whole body
//           big=BYTES     game: the usual reply with cards added to about BYTES bytes;
//                         other routes: BYTES bytes of 'x' in place of the answer
//           row-bomb=ROWS cdn: an archive whose table "const.xml" holds ROWS one-attribute rows
//   TIMES   the number of requests that meet the fault (default 1)
//
// e.g. "game:big=4000000", "cdn/xml.zip:row-bomb=2000000", "cdn/xml.zip:trickle=500*3",
// "union/newcheckapp:status=500*2", "maintain:body={\"code\":\"x\"}".
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// The servers the devserver plays, one route each.
enum class Route { Cdn, UnionAccount, Account, Game, ReviewUnionAccount, Maintenance, WebAddress, Channel };
inline constexpr std::size_t kRouteCount = 8;

// The routes whose requests name an op, by which a fault may wait for one.
constexpr bool hasOps(Route route) {
    return route == Route::UnionAccount || route == Route::ReviewUnionAccount || route == Route::Account ||
           route == Route::Channel;
}

struct Fault {
    enum class Kind {
        Status,    // answer with `status` and an empty body
        Delay,     // hold the request for `delay`, then answer as usual
        Drop,      // close the connection without sending a byte
        Trickle,   // the usual answer, one byte every `delay`
        Redirect,  // answer `status` (a 3xx) with `location` as its Location header
        Body,      // answer 200 with `body`
        Big,       // an answer of about `bytes` bytes (on the game route a valid reply)
        RowBomb,   // an archive of one table holding `rows` tiny rows
    };

    // A delay never holds a request longer than this, and stopping the server ends it at once,
    // so a scripted hang can never keep a test or the server from finishing.
    static constexpr std::chrono::minutes kMaxDelay{10};
    // The largest answers the devserver builds.
    static constexpr std::uint64_t kMaxBytes = 1ull << 30;
    static constexpr std::uint64_t kMaxRows = 50'000'000;

    Kind kind = Kind::Status;
    int status = 500;
    std::chrono::milliseconds delay{0};
    std::string location;
    std::string body;
    std::uint64_t bytes = 0;
    std::uint64_t rows = 0;
    // When not empty, only a CDN request of this file name, or a request of this op, meets the fault.
    std::string name;

    static Fault withStatus(int status);
    // Clamped to kMaxDelay.
    static Fault delayed(std::chrono::milliseconds delay);
    static Fault dropped();
    // Clamped to [1 ms, kMaxDelay].
    static Fault trickled(std::chrono::milliseconds interval);
    static Fault redirected(std::string location, int status = 307);
    static Fault answered(std::string body);
    // Clamped to kMaxBytes.
    static Fault big(std::uint64_t bytes);
    // Clamped to kMaxRows.
    static Fault rowBomb(std::uint64_t rows);
    // The same fault, met only by CDN requests of that file (or requests of that op).
    Fault forName(std::string fileName) const;
};

// A fault in its text form, with its route and the number of requests that meet it.
struct ScriptedFault {
    Route route = Route::Game;
    Fault fault;
    int times = 1;
};

// Reads the text form above; nothing (and the reason in *error) for a text that is not one.
std::optional<ScriptedFault> parseFault(std::string_view text, std::string* error = nullptr);

}  // namespace devserver
