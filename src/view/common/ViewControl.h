// The error display of the game-server replies and failures: it turns a
// result code into what the player sees (a floating text, an alert, or an
// exit dialog that ends the application). It also leads back to the login
// road (stale event data, a switch of account while the game runs) and shows
// the adventure tutorial's exit prompt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Signal.h"

namespace view {

class ViewControl {
public:
    ViewControl() = delete;

    // The kinds of display.
    static constexpr int HT_FlowText = 1;
    static constexpr int HT_Alert = 2;
    static constexpr int HT_ExitGameTip = 3;

    struct Display {
        int kind = HT_FlowText;
        const char* key = "";
    };
    // What the code shows; nothing for a code without a display or one not
    // in the table.
    static std::optional<Display> displayOf(std::int32_t code);

    // What the display needs of the login road, which lies above it; the
    // shell installs it. Until then no union-login signal is heard, no open
    // id is known and the re-entry starts the module "preload" with a plain
    // "startPreload" event.
    struct LoginLinks {
        // The channel layer's union-login signal (a success flag).
        std::function<rt::Signal<bool>*()> unionLoginSignal;
        // Whether the channel platform object holds an open id.
        std::function<bool()> hasOpenId;
        // Loads the module "preload" and dispatches "startPreload".
        std::function<void()> startPreload;
    };
    static void installLoginLinks(LoginLinks links);

    // The adventure tutorial has ended and its exit prompt is due (the
    // level guide sets it).
    static inline bool xinshouMaoxianAlert = false;

    // Puts the listeners on the dispatcher's error signals, the union-login
    // signal and the debug console's "error"; again adds nothing twice and
    // puts back the restart listener after the dispatcher's reset.
    static void init();

    // The display of a code: the four ways in.
    static void onServerDataError(std::int32_t code);
    static void onNetWrong(std::int32_t code);
    static void onAuthorError();
    static void onServerRestart();

    // Leaves the game for the login road: status "logining", the top layer
    // and the game cleared, the data tables and the session data emptied,
    // then the module "preload" and "startPreload".
    static void reEnterGame();
    // A union login while the game runs is a switch of account: status
    // "switchAccount", the re-entry, and the signal once more when the
    // channel holds an open id. Nothing for a failed login or while the
    // login road runs.
    static void onUnionLoginComplete(bool success);
    // The adventure tutorial's exit prompt, once per setting of the flag.
    static void proccessMaoxianAlert();

    // The most codes kept; an older code gives way to a new one.
    static constexpr std::size_t kKept = 64;
    // The codes the display was asked to show since the start or the last
    // reset, oldest first, also those that show nothing.
    static const std::vector<std::int32_t>& shownCodes() { return shown_; }
    // Forgets the kept codes, the flag and the installed links, and takes
    // the listeners off: a fresh process.
    static void reset();

private:
    static void show(std::int32_t code);
    static inline std::vector<std::int32_t> shown_;
};

}  // namespace view
