// The frame timers: every frame each registered timer gains the frame's
// elapsed time and fires when its accumulated time exceeds its period.
//
// A timer fires at most once per frame; a looping one keeps the remainder
// (periods a long frame covered are lost), a one-shot one leaves the list
// after the pass. Callbacks may register, remove or clear: a timer removed
// during a pass is neither advanced nor fired after its removal; one
// registered during a pass is advanced from the next frame.
#pragma once

#include <memory>

#include "core/Timer.h"
#include "runtime/Event.h"

namespace core {

class TimerManager {
public:
    TimerManager() = delete;

    // Creates the empty list, starts the ticker and listens to it.
    static void init();
    // Appends the timer; a timer may stand in the list more than once.
    static void regesiterTimer(std::shared_ptr<Timer> timer);
    // Removes the first occurrence of the timer; nothing when it is not there.
    static void removeTimer(const Timer* timer);
    static void removeTimer(const std::shared_ptr<Timer>& timer) { removeTimer(timer.get()); }
    // Drops every registered timer; the service keeps running.
    static void clear();

    static std::size_t count();
    // Unhooks and forgets everything: for tests.
    static void reset();

private:
    static void onTick(rt::Event& e);
};

}  // namespace core
