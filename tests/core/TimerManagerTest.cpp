/*
 * Feeds the timer manager frames of chosen length and checks when timers fire, what elapsed time
 * their callbacks get and what stays registered. A frame adds its milliseconds to a timer's
 * accumulated duration, and the timer fires once that sum is strictly above its period. A one-shot
 * then leaves the list, while a looping timer stays with the remainder. The later tests disturb
 * the list from inside callbacks, by removing, adding, clearing or throwing, while a pass is
 * running.
 */
#include "core/TimerManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "global/GlobalRef.h"
#include "runtime/Runtime.h"

namespace {

using core::Timer;
using core::TimerManager;

class TimerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        global::GlobalRef::setStage(runtime.stage());
        TimerManager::init();
    }
    // Runs before the members are destroyed, so the manager lets go of its timers while the
    // runtime and the vector their callbacks write to still exist.
    void TearDown() override {
        TimerManager::reset();
        global::GlobalRef::reset();
    }
    // One frame in which `ms` milliseconds passed.
    void frame(double ms) {
        // Counted before the frame runs, so a callback in the first frame records "@1".
        ++frames;
        runtime.advance(ms);
        runtime.frame();
    }
    // An entry reads name, frame number, elapsed time: "t@3:400" is timer t firing in the third
    // frame with 400 ms passed to its callback.
    std::shared_ptr<Timer> timer(int period, bool loop, const char* name) {
        return std::make_shared<Timer>(period, loop, [this, name](std::int32_t elapsed) {
            fired.push_back(std::string(name) + "@" + std::to_string(frames) + ":" + std::to_string(elapsed));
        });
    }
    rt::Runtime runtime;
    int frames = 0;
    std::vector<std::string> fired;
};

TEST_F(TimerManagerTest, OneShotOf1000UnderFramesOf400FiresInTheThirdFrame) {
    TimerManager::regesiterTimer(timer(1000, false, "t"));
    frame(400);
    frame(400);
    EXPECT_TRUE(fired.empty());
    frame(400);  // accumulated 1200; the callback gets the frame's 400
    EXPECT_EQ(fired, (std::vector<std::string>{"t@3:400"}));
    EXPECT_EQ(TimerManager::count(), 0u);
    frame(2000);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerManagerTest, ReachingThePeriodExactlyIsNotEnough) {
    auto t = timer(500, false, "t");
    TimerManager::regesiterTimer(t);
    frame(500);
    EXPECT_TRUE(fired.empty());
    frame(0);  // no time passed: nothing fires
    EXPECT_TRUE(fired.empty());
    // The sum is now 501, above 500. The callback still gets only this frame's 1 ms, not the sum.
    frame(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"t@3:1"}));
}

TEST_F(TimerManagerTest, LoopingTimerFiresOncePerFrameAndKeepsTheRemainder) {
    auto t = timer(100, true, "loop");
    TimerManager::regesiterTimer(t);
    // 250 ms hold two whole periods of 100, yet the timer fires once and keeps 50, not 150. The
    // next frame brings it to 90, which is too little.
    frame(250);
    EXPECT_EQ(fired, (std::vector<std::string>{"loop@1:250"}));
    EXPECT_EQ(t->duration(), 50);
    frame(40);
    EXPECT_EQ(fired.size(), 1u);
    frame(20);  // 110
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_EQ(t->duration(), 10);
    EXPECT_EQ(TimerManager::count(), 1u);

    auto zero = timer(0, true, "zero");
    TimerManager::regesiterTimer(zero);
    frame(0);  // elapsed 0 is not above a period of 0
    EXPECT_EQ(fired.size(), 2u);
    // The sum of 5 is above 0, and the duration goes back to 0. An integer remainder by a period
    // of 0 would be undefined, so this period cannot be treated with a plain modulo.
    frame(5);
    EXPECT_EQ(zero->duration(), 0);
}

TEST_F(TimerManagerTest, TimerRegisteredTwiceIsAdvancedTwice) {
    auto t = timer(1000, true, "twice");
    TimerManager::regesiterTimer(t);
    TimerManager::regesiterTimer(t);
    // The list keeps duplicates, and both entries advance the same object: 2 times 300 gives 600.
    // Removal accordingly takes out one entry at a time.
    frame(300);
    EXPECT_EQ(t->duration(), 600);
    TimerManager::removeTimer(t);  // the first occurrence
    EXPECT_EQ(TimerManager::count(), 1u);
    TimerManager::removeTimer(t.get());
    TimerManager::removeTimer(t.get());  // not there: nothing
    EXPECT_EQ(TimerManager::count(), 0u);
}

TEST_F(TimerManagerTest, ClearDropsEverythingAndTheServiceGoesOn) {
    TimerManager::regesiterTimer(timer(100, true, "a"));
    TimerManager::regesiterTimer(timer(100, false, "b"));
    TimerManager::clear();
    frame(500);
    EXPECT_TRUE(fired.empty());
    TimerManager::regesiterTimer(timer(100, false, "c"));
    frame(200);
    EXPECT_EQ(fired, (std::vector<std::string>{"c@2:200"}));
}

TEST_F(TimerManagerTest, CallbacksChangeTheListDuringAPass) {
    auto later = timer(50, false, "later");
    auto victim = timer(50, false, "victim");
    auto added = timer(10, false, "added");
    // Declared first because the callback captures it by reference. It also keeps the timer alive
    // once removeTimer has dropped the list's entry, so destory() still has an object to work on.
    std::shared_ptr<Timer> self;
    auto killer = std::make_shared<Timer>(10, false, [&](std::int32_t) {
        fired.push_back("killer");
        TimerManager::removeTimer(victim);    // not advanced or fired after its removal
        TimerManager::regesiterTimer(added);  // advanced from the next frame
    });
    // destory() has to be the last statement: the captures live in the callback it drops and must
    // not be used afterwards.
    self = std::make_shared<Timer>(10, true, [&](std::int32_t) {
        fired.push_back("self");
        TimerManager::removeTimer(self);
        self->destory();  // drops the callback that is running
    });
    TimerManager::regesiterTimer(killer);
    TimerManager::regesiterTimer(victim);
    TimerManager::regesiterTimer(self);
    TimerManager::regesiterTimer(later);
    // All four timers would be due at 60 ms. Two entries vanish during the pass, and "later" must
    // be neither skipped nor run twice because of that. The zero durations below show that victim
    // and added were not advanced.
    frame(60);
    EXPECT_EQ(fired, (std::vector<std::string>{"killer", "self", "later@1:60"}));
    EXPECT_EQ(victim->duration(), 0);
    EXPECT_EQ(added->duration(), 0);
    frame(20);
    EXPECT_EQ(fired.back(), "added@2:20");
    // Killer, later and added left as one-shots; victim and self were removed by callbacks.
    EXPECT_EQ(TimerManager::count(), 0u);
}

TEST_F(TimerManagerTest, ClearInsideACallbackEndsThePass) {
    TimerManager::regesiterTimer(std::make_shared<Timer>(10, true, [&](std::int32_t) {
        fired.push_back("clearing");
        TimerManager::clear();
    }));
    TimerManager::regesiterTimer(timer(10, true, "after"));
    // "after" would be due as well, but the pass must not go on over entries that clear() dropped.
    // The clearing timer loops, yet it is gone too, so the second frame adds nothing.
    frame(20);
    EXPECT_EQ(fired, (std::vector<std::string>{"clearing"}));
    frame(20);
    EXPECT_EQ(fired.size(), 1u);
}

}  // namespace

namespace {

// The one-shot must not depend on its callback returning to be retired; otherwise the second frame
// would call it again and calls would be 2.
TEST_F(TimerManagerTest, OneShotWhoseCallbackThrowsFiresOnce) {
    int calls = 0;
    TimerManager::regesiterTimer(std::make_shared<Timer>(10, false, [&](std::int32_t) {
        ++calls;
        throw std::runtime_error("callback failed");
    }));
    TimerManager::regesiterTimer(timer(10, true, "other"));
    std::vector<std::string> errors;
    runtime.setErrorSink([&](const std::string& m) { errors.push_back(m); });
    frame(20);  // the exception ends the pass: "other" waits for the next frame
    frame(20);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(errors, (std::vector<std::string>{"enterFrame: callback failed"}));
    EXPECT_EQ(fired, (std::vector<std::string>{"other@2:20"}));
}

TEST_F(TimerManagerTest, ElapsedTimeStaysRightPastThe32BitClock) {
    // Puts the clock 647 ms below the largest signed 32-bit integer, so the later frame of 1000 ms
    // crosses it. The empty frame first takes up the big jump, before the timer is registered.
    runtime.advance(2147483000.0);
    frame(0);
    auto t = timer(500, false, "late");
    TimerManager::regesiterTimer(t);
    frame(1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"late@2:1000"}));
}

}  // namespace
