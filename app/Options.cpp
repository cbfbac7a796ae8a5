/*
 * Turns the command line into an Options record, or into one line of error text, and composes the
 * help text. parseOptions walks the arguments with getopt_long; small helpers check numbers, sizes
 * and addresses, and chapter names are checked against the walk's chapter table. The caller fills
 * Options with defaults first, since a field is written only when its option appears. After an
 * error the record may be partly changed and should not be used.
 */
#include "Options.h"

#include <getopt.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "WalkChapters.h"

namespace {

// Both limits are also written out in the error texts of parseOptions, which must be changed along
// with them.
constexpr int kMaxFrames = 1000000;
constexpr int kMaxSide = 8192;

// Starts at 256, above the character codes, so that these values cannot collide with the letters
// used as codes in the table below.
enum LongOnly { kScreenshotEvery = 256, kAssets, kDataDir, kWalk, kNewPlayer, kChapter, kLogToTerminal };

// With a null flag, getopt_long returns the last column as its result. The letters there are only
// codes for the switch: just -h is a real short option, as the option string in parseOptions names
// no other. The row of zeros marks the end of the table and must stay last.
const option kLongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"frames", required_argument, nullptr, 'f'},
    {"screenshot", required_argument, nullptr, 's'},
    {"screenshot-every", required_argument, nullptr, kScreenshotEvery},
    {"size", required_argument, nullptr, 'z'},
    {"window", no_argument, nullptr, 'w'},
    {"walk", no_argument, nullptr, kWalk},
    {"new-player", no_argument, nullptr, kNewPlayer},
    {"chapter", required_argument, nullptr, kChapter},
    {"log-to-terminal", no_argument, nullptr, kLogToTerminal},
    {"assets", required_argument, nullptr, kAssets},
    {"data-dir", required_argument, nullptr, kDataDir},
    {"server", required_argument, nullptr, 'S'},
    {nullptr, 0, nullptr, 0},
};

// A whole decimal number in [min, max], nothing before or after it.
bool parseInt(std::string_view text, int min, int max, int& out) {
    if (text.empty()) return false;
    // strtol needs a terminated string, which a string_view does not promise; parseSize passes
    // pieces out of the middle of a text.
    const std::string copy(text);
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would look like a failure.
    errno = 0;
    const long v = std::strtol(copy.c_str(), &end, 10);
    // The end test refuses trailing text: for "12a" strtol stops at the 'a', short of the end.
    // Since the range lies within int, the cast below loses nothing, and out is untouched on
    // failure.
    if (errno != 0 || end != copy.c_str() + copy.size() || v < min || v > max) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseSize(std::string_view text, int& width, int& height) {
    // Splits at the first 'x': "640x480" gives 640 and 480, while "640x480x2" leaves "480x2" for
    // the height and fails. The width is stored before the height is checked, so after a false
    // result it may already have changed.
    const auto x = text.find('x');
    return x != std::string_view::npos && parseInt(text.substr(0, x), 1, kMaxSide, width) &&
           parseInt(text.substr(x + 1), 1, kMaxSide, height);
}

// An http:// or https:// address with a host after the scheme.
bool isHttpAddress(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.substr(0, scheme.size()) == scheme) {
            const std::string_view rest = url.substr(scheme.size());
            return !rest.empty() && rest.front() != '/';
        }
    }
    return false;
}

// Gives the shape shared by the messages about bad values, for example: client: --size: not WxH
// with sides from 1 to 8192: '0x5'.
std::string bad(const char* option, const char* value, const char* why) {
    return std::string("client: ") + option + ": " + why + ": '" + value + "'";
}

}  // namespace

ParseResult parseOptions(int argc, char** argv, Options& o, std::string& error) {
    opterr = 0;  // the messages are ours, one line each
    // Restarts the scan at the first argument; getopt keeps its position in this global between
    // calls.
    optind = 1;
    for (;;) {
        int index = -1;
        // The leading colon in the option string makes a missing value come back as ':' and not as
        // '?', which lets the two mistakes have different messages.
        const int c = getopt_long(argc, argv, ":h", kLongOptions, &index);
        if (c == -1) break;
        switch (c) {
            case 'h':
                // Ends the parsing at once: arguments after the help option are not examined,
                // whereas an error before it has already been returned.
                return ParseResult::Help;
            case 'f':
                if (!parseInt(optarg, 0, kMaxFrames, o.frames)) {
                    error = bad("--frames", optarg, "not a frame count from 0 to 1000000");
                    return ParseResult::Error;
                }
                // Records that the number was asked for, which the value alone cannot show when it
                // equals the default. The default run length differs with --server and --window,
                // as the help text says.
                o.framesGiven = true;
                break;
            case 's':
                o.screenshotDir = optarg;
                break;
            case kScreenshotEvery:
                if (!parseInt(optarg, 1, kMaxFrames, o.screenshotEvery)) {
                    error = bad("--screenshot-every", optarg, "not a frame count from 1 to 1000000");
                    return ParseResult::Error;
                }
                o.screenshotEveryGiven = true;
                break;
            case 'z':
                if (!parseSize(optarg, o.width, o.height)) {
                    error = bad("--size", optarg, "not WxH with sides from 1 to 8192");
                    return ParseResult::Error;
                }
                break;
            case 'w':
                o.window = true;
                break;
            case kWalk:
                o.walk = true;
                break;
            case kNewPlayer:
                o.newPlayer = true;
                break;
            case kChapter: {
                // NAME or NAME,NAME,...; the option may also be given again.
                const std::string list = optarg;
                // The condition is <= so that an empty last piece is looked up too and not
                // skipped. For "a,b", of size 3, the first round takes "a" and sets at to 2, the
                // second takes "b" with comma at 3, and at becomes 4, which ends the loop.
                for (std::size_t at = 0; at <= list.size();) {
                    const std::size_t comma = std::min(list.find(',', at), list.size());
                    const std::string name = list.substr(at, comma - at);
                    if (!findWalkChapter(name)) {
                        // Lists the valid names in the message, with a comma before each but the
                        // first.
                        std::string known;
                        for (const WalkChapter& chapter : walkChapters())
                            known += std::string(known.empty() ? "" : ", ") + chapter.name;
                        error = bad("--chapter", optarg, ("no such chapter (" + known + ")").c_str());
                        return ParseResult::Error;
                    }
                    // A chapter named twice, in one list or over repeated options, is kept once,
                    // at its first place.
                    if (std::find(o.chapters.begin(), o.chapters.end(), name) == o.chapters.end())
                        o.chapters.push_back(name);
                    at = comma + 1;
                }
                break;
            }
            case kLogToTerminal:
                o.logToTerminal = true;
                break;
            case kAssets:
                if (!std::filesystem::is_directory(optarg)) {
                    error = bad("--assets", optarg, "no such folder");
                    return ParseResult::Error;
                }
                o.assets = optarg;
                break;
            case kDataDir:
                o.dataDir = optarg;
                break;
            case 'S':
                if (!isHttpAddress(optarg)) {
                    error = bad("--server", optarg, "not an http:// or https:// address");
                    return ParseResult::Error;
                }
                o.server = optarg;
                // The address is never empty here, as the check above requires a scheme and a
                // host, so back() is valid. The slash is added only if missing, and later code can
                // rely on the address ending in one.
                if (o.server.back() != '/') o.server += '/';
                break;
            case ':':
                // optind has already moved past the option, so the element before it is the one to
                // name.
                error = std::string("client: ") + argv[optind - 1] + ": needs a value";
                return ParseResult::Error;
            default:
                error = std::string("client: unknown option '") + argv[optind - 1] + "'";
                return ParseResult::Error;
        }
    }
    // Whatever is left after the options is a stray word; the program takes no positional
    // arguments, and the first one is reported.
    if (optind < argc) {
        error = std::string("client: unexpected argument '") + argv[optind] + "'";
        return ParseResult::Error;
    }
    return ParseResult::Run;
}

// The record passed in supplies the numbers and folders printed as defaults, so it should be a
// fresh one: after parsing, the user's own values would be shown as defaults.
std::string usageText(const Options& d) {
    return "usage: client [OPTION]...\n"
           "Runs the client: headless on a simulated clock by default, or in a window.\n"
           "\n"
           "  --frames N            frames to run (default " +
           std::to_string(d.frames) +
           "; with --server until the main job ends; with --window until closed)\n"
           "  --screenshot DIR      write one PNG per screen passed into DIR (made if missing),\n"
           "                        numbered and named by screen: 01-splash.png, 02-loading.png, ...\n"
           "  --screenshot-every N  with --screenshot: also one every N frames and one at the end\n"
           "  --size WxH            the screen in pixels (default " +
           std::to_string(d.width) + "x" + std::to_string(d.height) +
           ")\n"
           "  --window              show the stage in a window (Escape is the back key); needs a display;\n"
           "                        with --server the game stays open for play by mouse\n"
           "  --walk                with --window --server: walk the main shell's tabs as the\n"
           "                        headless run does, then end\n"
           "  --new-player          with --server: walk as a new player (the server stand-in run with\n"
           "                        --newenter full-then-new): server choice, queue, naming, first card,\n"
           "                        then the system menu's account switch to the established player\n"
           "  --chapter NAME[,NAME]...  with --server: walk only these chapters after the login road\n"
           "                        (in road order; the option may be given again)\n"
           "  --log-to-terminal     the message log (client.log in the data folder) on standard error too\n"
           "  --assets DIR          the art-clip folder (default " +
           d.assets +
           ")\n"
           "  --data-dir DIR        settings, caches and documents (default " +
           d.dataDir +
           ")\n"
           "  --server URL          an http:// or https:// server stand-in: load its data archives,\n"
           "                        enter the game, report the player and walk the main shell's\n"
           "                        tabs, one screenshot per scene (the main job)\n"
           "  -h, --help            print this help and exit\n"
           "\n"
           "Exit status: 0 done, 1 the run failed (the cause is on standard error), 2 a bad command line.\n";
}
