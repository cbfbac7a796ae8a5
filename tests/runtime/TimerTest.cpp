/*
 * Runs timers on the tween engine's clock: each frame call moves the time forward, and a running
 * timer fires once for each period that has come due, up to a limit per frame. The cases cover
 * late frames, repeat counts, restarts and listeners that end their own timer. Firings are counted
 * by listeners, apart from the timer's own count, which a reset sets to zero.
 */
#include "runtime/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace {

using rt::Timer;

class TimerTest : public tween_test::TweenFixture {
protected:
    // Counts the timer's events into `ticks` and `completes`.
    void listen(Timer& t) {
        t.addEventListener(Timer::TIMER, [this](rt::Event&) { ++ticks; });
        t.addEventListener(Timer::TIMER_COMPLETE, [this](rt::Event&) { ++completes; });
    }
    int ticks = 0;
    int completes = 0;
};

TEST_F(TimerTest, FiresOncePerPeriodUnderUnevenFrames) {
    frame(1000);
    Timer t(100);
    listen(t);
    t.start();
    // Periods are counted from the start at 1000, not from the frame that noticed them. The frame
    // at 1600 therefore fires four times, for 1300 to 1600, and the one at 1700 is on time again.
    const std::pair<std::int64_t, int> frames[] = {{1030, 0}, {1099, 0}, {1100, 1}, {1250, 2},
                                                   {1260, 2}, {1600, 6}, {1601, 6}, {1700, 7}};
    for (const auto& [ms, count] : frames) {
        frame(ms);
        EXPECT_EQ(ticks, count) << "at " << ms;
        EXPECT_EQ(t.currentCount(), count);
    }
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.running());
}

TEST_F(TimerTest, RepeatCountThenComplete) {
    Timer t(30, 3);
    std::vector<std::string> order;
    t.addEventListener(Timer::TIMER,
                       [&](rt::Event&) { order.push_back("tick" + std::to_string(t.currentCount())); });
    t.addEventListener(Timer::TIMER_COMPLETE, [&](rt::Event&) { order.push_back("complete"); });
    t.start();
    framesUntil(500, 33);
    // The count is raised before the listener runs, so the first tick reads 1. Frames go on to 500
    // to show that nothing fires after the third.
    EXPECT_EQ(order, (std::vector<std::string>{"tick1", "tick2", "tick3", "complete"}));
    EXPECT_FALSE(t.running());
}

TEST_F(TimerTest, StopStartResetAndStall) {
    Timer t(1000);
    listen(t);
    t.start();
    frame(900);
    t.stop();
    frame(2000);
    EXPECT_EQ(ticks, 0);
    t.start();  // a full period from now, not what was left
    // Restarted at 2000, it is due at 3000. Keeping the 100 ms left over would have fired it at
    // 2100.
    frame(2900);
    EXPECT_EQ(ticks, 0);
    frame(3000);
    EXPECT_EQ(ticks, 1);
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
    EXPECT_FALSE(t.running());

    // A long stall fires a bounded number of times, then starts afresh.
    t.start();
    // Sixty periods are due but only kMaxCatchUp fire. The rest are dropped, and the next period
    // runs from this frame, 63000, to 64000.
    frame(3000 + 60 * 1000);
    EXPECT_EQ(ticks, 1 + Timer::kMaxCatchUp);
    frame(3000 + 60 * 1000 + 999);
    EXPECT_EQ(ticks, 1 + Timer::kMaxCatchUp);
    frame(3000 + 61 * 1000);
    EXPECT_EQ(ticks, 2 + Timer::kMaxCatchUp);
}

TEST_F(TimerTest, ListenersMayStopOrDestroyTheTimer) {
    Timer stopper(10);
    stopper.addEventListener(Timer::TIMER, [&](rt::Event&) {
        ++ticks;
        stopper.stop();
    });
    // Here the listener destroys the timer during its own event, so the catch-up loop must not
    // touch it afterwards. The completes counter is borrowed to count this timer's ticks.
    auto owned = std::make_unique<Timer>(10);
    owned->addEventListener(Timer::TIMER, [&](rt::Event&) {
        ++completes;
        owned.reset();
    });
    stopper.start();
    owned->start();
    frame(100);  // ten periods due, each timer fires once
    frame(200);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(owned);

    EXPECT_THROW(Timer(-1), std::invalid_argument);
    EXPECT_THROW(Timer(10, -1), std::invalid_argument);
}

}  // namespace
