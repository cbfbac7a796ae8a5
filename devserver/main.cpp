// vossa-devserver: runs the local stand-in of the client's servers until SIGINT or SIGTERM and
// prints the addresses it serves.
#include <pthread.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Chapters.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/NewenterScripts.h"
#include "devserver/ServerClock.h"
#include "devserver/WalkScripts.h"

namespace {

// Printed for --help and after any argument error. The options are parsed by hand in
// parseArguments, so a new one has to be added in both places.
constexpr char kUsage[] =
    "usage: vossa-devserver [--host ADDRESS] [--port PORT] [--cdn-root DIR] [--app-version VERSION]\n"
    "                       [--fault FAULT]... [--fault-control] [--newenter SCRIPT] [--walk SCRIPT]\n"
    "                       [--clock HH:MM[:SS]]\n"
    "  --host           address to bind (default 127.0.0.1)\n"
    "  --port           port to bind; 0 picks a free one (default 0)\n"
    "  --cdn-root       folder served below /cdn/ (default: the build's devdata folder)\n"
    "  --app-version    version announced by \"newcheckapp\" (default 1.0.0)\n"
    "  --fault FAULT    script a fault, in order: ROUTE[/NAME]:KIND[=VALUE][*TIMES]\n"
    "                   ROUTE cdn|union|review|account|game|maintain|webaddress\n"
    "                   NAME a cdn file (e.g. xml.zip) or an op (e.g. union/newcheckapp)\n"
    "                   KIND status=CODE | delay=MS | drop | trickle=MS | redirect=URL |\n"
    "                        body=TEXT | big=BYTES | row-bomb=ROWS (cdn)\n"
    "                   e.g. game:big=4000000  cdn/xml.zip:trickle=500*3  game:status=500\n"
    "  --fault-control  also script faults while running: POST lines of FAULT to\n"
    "                   /control/faults, DELETE it to clear them\n"
    "  --newenter SCRIPT  the new-player road's enter-game answers: full-then-new (a full\n"
    "                   server twice, then a player without a name) or named-no-card\n"
    "  --walk SCRIPT    the player state of a client walk: story-map (a won fight of\n"
    "                   stage 1010 with drops, two chests and a level gain, then a loss)\n"
    "  --clock HH:MM[:SS]  the game server's clock starts at that local time of today and\n"
    "                   runs on from there (e.g. inside a world boss's daily window)\n"
    "The first card a new account takes makes a new player; the established player's account\n"
    "(user id 10001) keeps its state. POST /control/chapter?name=NAME puts it in a walk\n"
    "chapter's starting state (its clock and the story-map script included); GET\n"
    "/control/chapters lists the names.\n";

// Takes a whole decimal number from 0 to 65535 and leaves port untouched on failure.
bool parsePort(std::string_view text, int& port) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text, or "80x" would pass as 80. Empty text and
    // numbers too large for an int come back as an error from from_chars.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 || value > 65535) return false;
    port = value;
    return true;
}

// Returns false when the program should print its usage and end, which covers --help as well as
// errors. Options are stored as they are read, so after false the outputs may be partly filled and
// must not be used.
bool parseArguments(int argc, char** argv, devserver::DevServerOptions& options,
                    std::vector<devserver::ScriptedFault>& faults,
                    std::optional<devserver::NewenterScript>& newenter,
                    std::optional<devserver::WalkScript>& walk, std::optional<std::int32_t>& clock) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--help") return false;
        // Handled before the value is read, because this option has none; below that point each
        // name takes the next argument.
        if (name == "--fault-control") {
            options.faultControl = true;
            continue;
        }
        // A name at the very end of the line has no value to take.
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        if (name == "--host") {
            options.host = value;
        } else if (name == "--port") {
            if (!parsePort(value, options.port)) return false;
        } else if (name == "--cdn-root") {
            options.cdnRoot = value;
        } else if (name == "--app-version") {
            options.appVersion = value;
        } else if (name == "--newenter") {
            newenter = devserver::parseNewenterScript(value);
            // A script name that is not known stops the start with its own message, printed ahead
            // of the usage text. The walk, clock and fault options do the same.
            if (!newenter) {
                std::fprintf(stderr, "vossa-devserver: --newenter %s: unknown script\n", value);
                return false;
            }
        } else if (name == "--walk") {
            walk = devserver::parseWalkScript(value);
            if (!walk) {
                std::fprintf(stderr, "vossa-devserver: --walk %s: unknown script\n", value);
                return false;
            }
        } else if (name == "--clock") {
            clock = devserver::parseTimeOfDay(value);
            if (!clock) {
                std::fprintf(stderr, "vossa-devserver: --clock %s: not a time of day\n", value);
                return false;
            }
        } else if (name == "--fault") {
            std::string error;
            auto fault = devserver::parseFault(value, &error);
            if (!fault) {
                std::fprintf(stderr, "vossa-devserver: --fault %s: %s\n", value, error.c_str());
                return false;
            }
            // Each --fault adds to the list, in the order given, while repeating another option
            // that takes a value replaces the earlier one.
            faults.push_back(std::move(*fault));
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    devserver::DevServerOptions options;
    std::vector<devserver::ScriptedFault> faults;
    std::optional<devserver::NewenterScript> newenter;
    std::optional<devserver::WalkScript> walk;
    std::optional<std::int32_t> clock;
    if (!parseArguments(argc, argv, options, faults, newenter, walk, clock)) {
        // Help counts as asked for only when it is the sole argument: then the usage goes to
        // stdout with exit code 0. In every other case it goes to stderr with exit code 2.
        const bool help = argc == 2 && std::string_view(argv[1]) == "--help";
        std::fputs(kUsage, help ? stdout : stderr);
        return help ? 0 : 2;
    }

    // Blocked before the server's threads exist, so that they inherit the mask and only the
    // sigwait below receives the stop signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A stop signal that arrives during the set-up stays pending, and the sigwait below then takes
    // it at once, so the program still ends through server.stop().
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Wall-clock milliseconds since the epoch. The chapter control and the --clock option are
    // given this same source.
    const auto systemClock = [] {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::system_clock::now().time_since_epoch())
                                              .count());
    };
    devserver::DevServer server(options);
    devserver::GameServer game;
    server.setGameHandler(game.handler());
    server.setChapterControl(devserver::chapterControl(game, systemClock));
    // The lambda holds game by reference, so game must outlive every call the server makes to it.
    // The server is stopped at the end of main, before game is destroyed.
    server.setChongzhiNotify([&game](std::int32_t tier, const std::string& uid) {
        return devserver::notifyChongzhi(game, tier, uid);
    });
    // One of the two is applied, never both: a script for the enter-game answers takes the place
    // of the usual new-player set-up.
    if (newenter)
        devserver::applyNewenterScript(server, game, *newenter);
    else
        devserver::addNewPlayers(server, game);
    if (walk) devserver::applyWalkScript(game, *walk);
    // Comes after the walk script, so a time given on the command line has the last word on the
    // clock.
    if (clock) game.setClock(devserver::clockStartingAt(*clock, systemClock));
    // Scripted in command-line order and before the start, so that even the first request can meet
    // a fault.
    for (const devserver::ScriptedFault& fault : faults) server.scriptFault(fault);
    // All handlers, scripts and faults are in place by now, so no request can arrive at a
    // half-configured server. A failed start ends with exit code 1, apart from the 2 of a usage
    // error.
    if (!server.start()) {
        std::fprintf(stderr, "vossa-devserver: cannot listen on %s:%d\n", options.host.c_str(), options.port);
        return 1;
    }
    // Printed only after the start, because with port 0 the real port is not known until one has
    // been bound; options.port may still say 0.
    std::printf("vossa-devserver listening on %s\n", server.baseUrl().c_str());
    std::printf("  cdn            %s<name>?v=<version>  (root %s)\n",
                (server.baseUrl() + std::string(devserver::DevServer::kCdnPath)).c_str(),
                options.cdnRoot.string().c_str());
    std::printf("  union account  %s\n", server.unionAccountUrl().c_str());
    std::printf("  review union   %s\n", server.reviewUnionAccountUrl().c_str());
    std::printf("  maintenance    %s\n", server.maintainUrl().c_str());
    std::printf("  web address    %s\n", server.webAddressUrl(1).c_str());
    std::printf("  server list    %s\n", server.serverListUrl().c_str());
    std::printf("  account        %s\n", server.accountUrl().c_str());
    std::printf("  game           %s\n", server.gameUrl().c_str());
    std::printf("  chapters       %s%s\n", server.baseUrl().c_str(),
                std::string(devserver::DevServer::kChapterPath).c_str());
    // The control address is listed only when --fault-control turned it on.
    if (options.faultControl)
        std::printf("  fault control  %s%s\n", server.baseUrl().c_str(),
                    std::string(devserver::DevServer::kControlPath).c_str());
    if (!faults.empty()) std::printf("  faults         %zu scripted\n", faults.size());
    // Output to a pipe or file is buffered in full, so without the flush a script waiting for
    // these addresses would see nothing while the server runs.
    std::fflush(stdout);

    int received = 0;
    // The main thread sleeps here for the whole run. Which signal came is not looked at: SIGINT
    // and SIGTERM stop the server in the same way.
    sigwait(&stopSignals, &received);
    // Must come before main returns, since the server's handlers use game, a local variable.
    server.stop();
    std::printf("vossa-devserver stopped\n");
    return 0;
}
