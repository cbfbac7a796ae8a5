// The animation runner: starts handed-in animations so that no two running
// animations change the same display object; an animation whose objects are
// in use waits, in the order it came, until they are free.
//
// After every push and every removal the waiting list is walked from the
// first to the last, and each animation whose objects are all free starts
// (so a later one on other objects may start before an earlier one that
// waits). An animation releases its objects before its end state and its
// completion callback, so one pushed from that callback on the same object
// starts at once.
#pragma once

#include <memory>

#include "core/AnimateOptions.h"
#include "core/_AnimateInterface.h"

namespace core {

class AnimateManager {
public:
    AnimateManager() = delete;

    // Appends the animation to the waiting list and starts what can start; null is ignored.
    static void push(std::shared_ptr<_AnimateInterface> animation);
    // Builds the option `animate`'s animation, else a TransformAnimate, and pushes it.
    static std::shared_ptr<_AnimateInterface> run(std::shared_ptr<rt::DisplayObject> target, int duration,
                                                  AnimateOptions options = {});
    // Unless dontStop or the animation is done, stops it (which comes back
    // here). A running one releases its objects and leaves the active list, a
    // waiting one the waiting list; then what can start starts. Owners that go
    // away use the dontStop form before they destory their animations.
    static void remove(_AnimateInterface* animation, bool dontStop = false);
    // Stops every waiting and running animation (each runs its end state and
    // completion; animations those callbacks push are stopped too) and
    // empties the runner.
    static void clear();

    static std::size_t waitingCount();
    static std::size_t activeCount();
    static bool isHeld(const rt::DisplayObject* object);
    // Whether a running animation that comes to an end (not a loop) moves an
    // object that does not lie under `apart` (when given): a slide, a flight,
    // an arrow on its way.
    static bool moving(const rt::DisplayObject* apart = nullptr);

private:
    static void startWhatCanStart();
};

}  // namespace core
