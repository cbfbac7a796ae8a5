#include "util/AsyExcute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "util/Clock.h"

namespace {

using util::AsyExcute;

const int owner = 0;
const rt::ListenerKey stepA(&owner, 1);

// The frame clock of the runtime stays frozen unless a test moves it; the
// slice clock is a stand-in that step functions move to stand for their work.
class AsyExcuteTest : public ::testing::Test {
protected:
    void SetUp() override {
        util::setSliceClock([this] { return sliceMs; });
        AsyExcute::initStage(runtime.stage());
    }
    void TearDown() override {
        AsyExcute::reset();
        util::setSliceClock(nullptr);
    }
    rt::Runtime runtime;
    std::int64_t sliceMs = 0;
    std::vector<std::string> log;
};

TEST_F(AsyExcuteTest, JobThatFinishesAtOnceCompletesInsideExcute) {
    int calls = 0;
    AsyExcute::excute(
        stepA, [&](const std::any&) { return ++calls == 1; },
        [&](const std::any& arg) { log.push_back("done " + std::any_cast<std::string>(arg)); },
        std::string("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"done x"}));
    EXPECT_FALSE(AsyExcute::hasJob(stepA));
    runtime.runFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(AsyExcuteTest, BudgetBoundsTheCallsOfASlice) {
    int calls = 0;
    // Each call takes 3 ms: a 20 ms budget fits 7 calls (the last one overruns).
    AsyExcute::excute(stepA, [&](const std::any&) {
        ++calls;
        sliceMs += 3;
        return false;
    });
    EXPECT_EQ(calls, 7);
    runtime.frame();
    EXPECT_EQ(calls, 14);
}

TEST_F(AsyExcuteTest, LongJobSpreadsOverFramesWhileTheFrameClockStandsStill) {
    // 50 steps of 3 ms each: 7 per slice, the first slice inside excute, then
    // one slice per frame; the frame clock never moves.
    int steps = 0;
    std::vector<int> stepsAfterSlice;
    AsyExcute::excute(
        stepA,
        [&](const std::any&) {
            sliceMs += 3;
            return ++steps == 50;
        },
        [&](const std::any&) { log.push_back("done"); });
    stepsAfterSlice.push_back(steps);
    while (AsyExcute::hasJob(stepA) && stepsAfterSlice.size() < 20) {
        runtime.frame();
        stepsAfterSlice.push_back(steps);
    }
    EXPECT_EQ(stepsAfterSlice, (std::vector<int>{7, 14, 21, 28, 35, 42, 49, 50}));
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_EQ(runtime.now(), 0);
}

TEST_F(AsyExcuteTest, MachineClockEndsASliceUnderAFrozenFrameClock) {
    util::setSliceClock(nullptr);
    int calls = 0;
    AsyExcute::excute(
        stepA, [&](const std::any&) { return ++calls < 0; }, {}, {}, 1);
    // excute came back although the step never finishes and no frame time passed.
    EXPECT_TRUE(AsyExcute::hasJob(stepA));
    const int firstSlice = calls;
    runtime.frame();
    EXPECT_GT(calls, firstSlice);
    AsyExcute::removeFn(stepA);
}

TEST_F(AsyExcuteTest, ZeroBudgetCallsOncePerFrameUntilRemoved) {
    int calls = 0;
    AsyExcute::excute(
        stepA, [&](const std::any&) { return ++calls < 0; },
        [&](const std::any&) { log.push_back("completion"); }, {}, 0);
    runtime.runFrames(4);
    EXPECT_EQ(calls, 5);
    AsyExcute::removeFn(stepA);  // without the completion
    runtime.runFrames(2);
    EXPECT_EQ(calls, 5);
    EXPECT_TRUE(log.empty());
    AsyExcute::removeFn(stepA, true);  // no job any more: nothing
    EXPECT_TRUE(log.empty());
}

TEST_F(AsyExcuteTest, RemoveWithCompletionAndReplacement) {
    AsyExcute::excute(
        stepA, [](const std::any&) { return false; },
        [&](const std::any& arg) { log.push_back("first " + std::to_string(std::any_cast<int>(arg))); }, 1,
        0);
    AsyExcute::excute(
        stepA, [](const std::any&) { return false; },
        [&](const std::any& arg) { log.push_back("second " + std::to_string(std::any_cast<int>(arg))); }, 2,
        0);
    AsyExcute::removeFn(stepA, true);
    AsyExcute::removeFn(stepA, true);
    EXPECT_EQ(log, (std::vector<std::string>{"second 2"}));  // the replaced job's completion never runs
}

struct Loader {
    bool step(const std::any&) {
        ++calls;
        AsyExcute::removeFn(this, &Loader::step, true);  // ends its own job from inside
        return false;
    }
    int calls = 0;
};

TEST_F(AsyExcuteTest, StepFunctionThatRemovesItsOwnJob) {
    Loader loader;
    int completions = 0;
    AsyExcute::excute(&loader, &Loader::step, [&](const std::any&) { ++completions; });
    runtime.runFrames(2);
    EXPECT_EQ(loader.calls, 1);
    EXPECT_EQ(completions, 1);
}

TEST(AsyExcuteBeforeInit, IsAProgrammingError) {
    AsyExcute::reset();
    EXPECT_THROW(AsyExcute::excute(stepA, [](const std::any&) { return true; }), std::logic_error);
}

}  // namespace
