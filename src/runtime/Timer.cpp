/*
 * Drives timer events from the engine's clock: start() registers the timer and sets its first due
 * time, and tick() fires what has come due until a stop or the repeat count ends it.
 */
#include "runtime/Timer.h"

#include <cmath>
#include <stdexcept>

#include "runtime/TweenEngine.h"

namespace rt {

Timer::Timer(double delayMs, int repeatCount) : delayMs_(delayMs), repeatCount_(repeatCount) {
    if (!std::isfinite(delayMs) || delayMs < 0)
        throw std::invalid_argument("Timer delay must be a finite number of milliseconds, not negative");
    if (repeatCount < 0) throw std::invalid_argument("Timer repeat count must not be negative");
}

Timer::~Timer() {
    *alive_ = false;
    if (running_) TweenEngine::instance().stopTimer(*this);
}

void Timer::start() {
    if (running_) return;
    running_ = true;
    nextDueMs_ = static_cast<double>(TweenEngine::instance().nowMs()) + std::max(delayMs_, 1.0);
    TweenEngine::instance().startTimer(*this);
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    TweenEngine::instance().stopTimer(*this);
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::tick(std::int64_t nowMs) {
    const double now = static_cast<double>(nowMs);
    const double period = std::max(delayMs_, 1.0);
    // This copy outlives the timer, so when a listener destroys it the loop can still read the
    // flag and leave without touching a member.
    const std::shared_ptr<bool> alive = alive_;
    for (int fired = 0; running_ && now >= nextDueMs_; ++fired) {
        if (fired == kMaxCatchUp) {
            nextDueMs_ = now + period;
            return;
        }
        // Moved on before the dispatch, so a due time set by a listener that restarts the timer
        // isn't changed afterwards. With a period of 100 and 100 due, an update at 350 fires three
        // times and leaves 400.
        nextDueMs_ += period;
        ++currentCount_;
        const bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
        // Stopped before the last TIMER goes out, so a listener may start the timer again from
        // there.
        if (last) stop();
        Event tick(TIMER);
        dispatchEvent(tick);
        if (!*alive) return;
        if (last) {
            Event complete(TIMER_COMPLETE);
            dispatchEvent(complete);
            return;
        }
    }
}

}  // namespace rt
