/*
 * Plays clips at a chosen rate and loop count and checks the frame shown at given times. The
 * fixture starts the session's ticking on the runtime's stage, and tick() moves the clock before
 * it runs a frame. The expected values follow from n, the elapsed frames rounded to the nearest
 * whole number: the clip shows n modulo its length, plus one, and ends when n reaches loops times
 * length.
 */
#include "util/ClipControl.h"

#include <gtest/gtest.h>

#include "runtime/Runtime.h"
#include "util/GameSession.h"

namespace {

using util::ClipControl;

class ClipControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        util::GameSession::reset();
        util::GameSession::instance().setStageAndRoot(runtime.stage(), nullptr);
        util::GameSession::instance().startTick();
    }
    void TearDown() override {
        ClipControl::reset();
        util::GameSession::reset();
    }
    static std::shared_ptr<rt::MovieClip> clip(int frames) {
        auto mc = std::make_shared<rt::MovieClip>();
        mc->setTotalFrames(frames);
        // Leaves the clip playing, so a test can see that taking control stops it and sends it
        // back to frame 1.
        mc->gotoAndPlay(5);
        return mc;
    }
    void tick(int ms) {
        runtime.advance(ms);
        runtime.frame();
    }
    rt::Runtime runtime;
};

TEST_F(ClipControlTest, OneLoopEndsOnceNineAndAHalfFramesHavePassed) {
    auto mc = clip(10);
    int completions = 0;
    ClipControl::controlClip(
        mc,
        [&](rt::MovieClip& c) {
            EXPECT_EQ(&c, mc.get());
            ++completions;
        },
        24, 1);
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_FALSE(mc->isPlaying());
    // Runs 395 ticks of 1 ms. At 24 fps, 395 ms are 9.48 frames, so n is 9; 396 ms are 9.504, so n
    // becomes 10 and the loop ends.
    for (int ms = 1; ms < 396; ++ms) tick(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(mc->currentFrame(), 10);  // n = 9 shows the last frame before the end
    tick(1);                            // 396 ms
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(mc->currentFrame(), 10);
    EXPECT_FALSE(ClipControl::isControlled(*mc));
    tick(100);
    EXPECT_EQ(completions, 1);
}

TEST_F(ClipControlTest, EndlessPlayWrapsAround) {
    auto mc = clip(12);
    ClipControl::controlClip(mc, nullptr, 24, 0);
    // 470 ms are 11.28 frames, so n is 11 and frame 12 shows; at 490 ms n is 12, which wraps to
    // frame 1.
    tick(470);
    EXPECT_EQ(mc->currentFrame(), 12);
    tick(20);
    EXPECT_EQ(mc->currentFrame(), 1);
    ClipControl::stopControlMovie(*mc);
    tick(100);
    EXPECT_EQ(mc->currentFrame(), 1);  // stays on its frame
}

TEST_F(ClipControlTest, DefaultRateAndReplacement) {
    auto mc = clip(3);
    std::vector<std::string> log;
    ClipControl::controlClip(
        mc, [&](rt::MovieClip&) { log.push_back("first"); }, 0, 1);
    tick(40);  // 30 fps: 1.2 frames
    EXPECT_EQ(mc->currentFrame(), 2);
    ClipControl::controlClip(
        mc, [&](rt::MovieClip&) { log.push_back("second"); }, 0, 1);
    EXPECT_EQ(mc->currentFrame(), 1);
    tick(84);  // 2.52 frames: n = 3 reaches 1 x 3
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
}

TEST_F(ClipControlTest, CompletionThatStartsANewControlForTheSameClip) {
    auto mc = clip(2);
    int rounds = 0;
    std::function<void(rt::MovieClip&)> again = [&](rt::MovieClip&) {
        if (++rounds < 3) ClipControl::controlClip(mc, again, 10, 1);
    };
    ClipControl::controlClip(mc, again, 10, 1);
    // 200 ms at 10 fps are the clip's 2 frames, so the first three ticks end one round each and
    // the other seven find no control left.
    for (int i = 0; i < 10; ++i) tick(200);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(ClipControl::isControlled(*mc));
}

}  // namespace
