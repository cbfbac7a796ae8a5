// A repeating timer on frame time: every `delay` milliseconds it dispatches
// TIMER, and after `repeatCount` firings (0: without end) TIMER_COMPLETE.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Event.h"
#include "runtime/EventDispatcher.h"

namespace rt {

// Firing: in each engine update the timer fires once for every whole period
// that has passed since it started or last fired, so its rate follows the
// clock rather than the frame rate. A stall of more than kMaxCatchUp periods
// fires kMaxCatchUp times and drops the rest: the next period then starts at
// that update. Delays below 1 ms count as 1 ms.
// Listeners may stop, reset, start or destroy the timer; stop() takes effect at once.
class Timer : public EventDispatcher {
public:
    static inline const std::string TIMER = Event::TIMER;
    static inline const std::string TIMER_COMPLETE = "timerComplete";
    static constexpr int kMaxCatchUp = 10;

    // Throws std::invalid_argument for a negative or non-finite delay or a negative repeat count.
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return delayMs_; }
    int repeatCount() const { return repeatCount_; }
    // Firings since the last reset (or construction).
    int currentCount() const { return currentCount_; }
    bool running() const { return running_; }

    // Starts counting a full period from the engine's present time; nothing when running.
    void start();
    // Stops; the count stays.
    void stop();
    // Stops and sets the count back to 0.
    void reset();

private:
    friend class TweenEngine;

    // Fires what is due at `nowMs`.
    void tick(std::int64_t nowMs);

    double delayMs_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    double nextDueMs_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rt
