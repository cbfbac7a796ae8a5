// The full refresh of the game after a long stay in the background: the top
// layer and the game are cleared, the core module is loaded afresh and the
// init request goes out again behind a progress view.
#pragma once

#include <cstdint>

namespace rt {
class Event;
}

namespace view {

class GameRefreshControl {
public:
    GameRefreshControl() = delete;

    // Seconds away after which a return refreshes (more than, not equal).
    static constexpr std::int32_t IntervalTime = 200;

    // Hooks the application's activate and deactivate events on the stage;
    // hooking again leaves one hook each. Nothing before the stage is known.
    static void init();

    // Runs a refresh when freshSwitch is on; the argument of the callers is
    // not needed.
    static void refresh();

    // While off, a refresh does nothing (initially on).
    static inline bool freshSwitch = true;
    // Whether a return from the background may refresh (initially on).
    // Turning it on also takes now as the moment the application went away.
    static bool refreshFlag() { return _refreshFlag; }
    static void setRefreshFlag(bool on);

    // The moment (system milliseconds) the application last went away; not
    // a number until the first time.
    static double closeTime() { return _close_time; }

    // Unhooks and goes back to the start values: a fresh process.
    static void reset();

private:
    static void onActivate(rt::Event& e);
    static void onDeactivate(rt::Event& e);

    static inline bool _refreshFlag = true;
    static double _close_time;
};

}  // namespace view
