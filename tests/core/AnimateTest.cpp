/*
 * Checks the single animation kinds by their values at chosen times: the linear transform, the
 * clip player and the card flip. Animations are pushed through the manager and at() renders one
 * frame at an absolute time, so the expected numbers follow from elapsed time over duration. Start
 * values, early stops, zero durations and dropping a target are covered as well. The manager
 * outlives a test and is cleared after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/AnimateManager.h"
#include "core/McAnimate.h"
#include "core/ReverseAnimate.h"
#include "core/TransformAnimate.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"

namespace {

using namespace core;

class AnimateTest : public ::testing::Test {
protected:
    void TearDown() override { AnimateManager::clear(); }
    void at(double ms) {
        runtime.advance(ms - runtime.now());
        runtime.frame();
    }
    // Draws a filled rectangle so that the shape has a real width, which the flip test measures.
    static std::shared_ptr<rt::Shape> box(double w, double h) {
        auto s = std::make_shared<rt::Shape>();
        s->graphics().beginFill(0xFF0000);
        s->graphics().drawRect(0, 0, w, h);
        return s;
    }
    rt::Runtime runtime;
    std::vector<std::string> log;
};

TEST_F(AnimateTest, TransformMovesLinearlyAndEndsOnItsValues) {
    auto target = std::make_shared<rt::Sprite>();
    AnimateOptions o;
    o.from = PropertyValues{{"x", 0}};
    o.to = PropertyValues{{"x", 100}};
    o.onComplete = [&](_AnimateBase& a) {
        log.push_back("complete x=" + std::to_string(int(a.target()->x())));
    };
    auto anim = std::make_shared<TransformAnimate>(target, 500, o);
    // done() is true before the first run as well: it means not in progress, not that an end was
    // reached.
    EXPECT_TRUE(anim->done());
    EXPECT_FALSE(anim->running());
    AnimateManager::push(anim);
    EXPECT_TRUE(anim->running());
    at(250);
    EXPECT_DOUBLE_EQ(target->x(), 50);
    // 499 of 500 ms gives 100 * 0.998 = 99.8, so the last millisecond neither rounds up to the end
    // nor completes.
    at(499);
    EXPECT_NEAR(target->x(), 99.8, 1e-9);
    EXPECT_TRUE(log.empty());
    at(500);
    EXPECT_EQ(target->x(), 100);
    EXPECT_EQ(log, (std::vector<std::string>{"complete x=100"}));
    EXPECT_TRUE(anim->done());
    EXPECT_EQ(AnimateManager::activeCount(), 0u);
}

TEST_F(AnimateTest, StartValuesAreTakenAtRunAndKept) {
    auto target = std::make_shared<rt::Sprite>();
    target->setAlpha(0.2);
    AnimateOptions o;
    o.to = PropertyValues{{"alpha", 1}};
    auto anim = std::make_shared<TransformAnimate>(target, 100, o);
    target->setAlpha(0.6);  // after construction, before run
    AnimateManager::push(anim);
    at(50);
    // Halfway from 0.6 to 1 is 0.8. Had the start been taken at construction, from 0.2, this would
    // be 0.6.
    EXPECT_NEAR(target->alpha(), 0.8, 1e-9);
    anim->stop();  // early: the end state at once
    EXPECT_EQ(target->alpha(), 1);
    target->setAlpha(0);
    AnimateManager::push(anim);  // a done animation runs again, from the values of its first run
    at(60);
    // The second run began at 50, so 10 of 100 ms have passed: 0.6 + 0.4 * 0.1 = 0.64. Starting
    // from the current alpha of 0 would give 0.1.
    EXPECT_NEAR(target->alpha(), 0.64, 1e-9);
}

TEST_F(AnimateTest, DurationZeroAndNegative) {
    auto target = std::make_shared<rt::Sprite>();
    AnimateOptions o;
    o.to = PropertyValues{{"y", 40}};
    int renders = 0, completes = 0;
    o.onRender = [&](_AnimateBase&) { ++renders; };
    o.onComplete = [&](_AnimateBase&) { ++completes; };
    // A zero duration does not finish inside run: y stays 0 until the next frame, which sets the
    // end value and completes without a render call. A negative duration is refused by the
    // constructor.
    AnimateManager::run(target, 0, o);
    EXPECT_EQ(target->y(), 0);
    at(1);
    EXPECT_EQ(target->y(), 40);
    EXPECT_EQ(renders, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_THROW(TransformAnimate(target, -1), std::invalid_argument);
}

TEST_F(AnimateTest, McAnimateOfTenFramesOverOneSecond) {
    auto clip = std::make_shared<rt::MovieClip>();
    clip->setTotalFrames(10);
    runtime.stage().addChild(clip);
    clip->play();
    AnimateManager::push(std::make_shared<McAnimate>(clip, 1000));
    struct Step {
        double ms;
        // Ten frames over 1000 ms make 100 ms a step. The frame is the whole number of steps
        // passed, but at least 1: 199 gives 1, 200 gives 2, 999 gives 9. Frame 10 is not reached,
        // and the clip stays on 9 after the end.
        int frame;
    } steps[] = {{10, 1}, {199, 1}, {200, 2}, {399, 3}, {899, 8}, {900, 9}, {999, 9}};
    for (const Step& s : steps) {
        at(s.ms);
        EXPECT_EQ(clip->currentFrame(), s.frame) << s.ms;
    }
    at(1000);
    EXPECT_EQ(clip->currentFrame(), 9);
    // The clip was playing when the animation got it, so this shows that the animation leaves it
    // stopped.
    EXPECT_FALSE(clip->isPlaying());
    at(1500);
    EXPECT_EQ(clip->currentFrame(), 9);
}

TEST_F(AnimateTest, FlipNarrowsSwapsAndWidens) {
    auto card = std::make_shared<rt::Sprite>();
    auto front = box(100, 150);
    auto back = box(100, 150);
    card->addChild(back);
    AnimateOptions o;
    o.fromFace = front;
    o.toFace = back;
    o.rect = rt::Rectangle{10, 0, 100, 150};
    auto flip = std::make_shared<ReverseAnimate>(card, 500, o);
    EXPECT_EQ(flip->relatedObjects().size(), 3u);
    AnimateManager::push(flip);
    // Starting the flip puts the front face on the card and takes off the back, which was there
    // before.
    EXPECT_EQ(front->parent(), card.get());
    EXPECT_EQ(back->parent(), nullptr);
    at(125);
    // A quarter of the way the angle is pi / 4, so the width is 100 * 0.7071. The face narrows
    // about the rectangle's middle, x = 10 + 50, which puts its left edge at about 24.65.
    EXPECT_NEAR(front->width(), 70.71, 0.01);
    EXPECT_NEAR(front->x(), 10 + 50 - 35.355, 0.01);
    at(250);
    EXPECT_EQ(front->parent(), card.get());  // cos(pi / 2) is not below 0 yet
    at(251);
    EXPECT_EQ(back->parent(), card.get());
    EXPECT_EQ(front->parent(), nullptr);
    EXPECT_EQ(front->width(), 100);  // the leaving face gets the full rectangle back
    at(375);
    // At three quarters the cosine is -0.7071; its size gives the width, now of the other face.
    EXPECT_NEAR(back->width(), 70.71, 0.01);
    at(500);
    EXPECT_EQ(back->width(), 100);
    EXPECT_EQ(back->x(), 10);
    EXPECT_EQ(front->parent(), nullptr);
    EXPECT_EQ(card->numChildren(), 1);
}

TEST_F(AnimateTest, DestoryDropsTheTargetWithoutEndStateOrCallback) {
    auto target = std::make_shared<rt::Sprite>();
    AnimateOptions o;
    o.to = PropertyValues{{"x", 100}};
    o.onComplete = [&](_AnimateBase&) { log.push_back("complete"); };
    auto anim = std::make_shared<TransformAnimate>(target, 100, o);
    AnimateManager::push(anim);
    at(50);
    // Removal comes first, so that the manager lets go of the object without a stop; a stop would
    // set x to 100 and call onComplete. destory() then drops the target, and x stays at the 50 it
    // had halfway.
    AnimateManager::remove(anim.get(), true);  // the owner's no-stop removal
    anim->destory();
    EXPECT_FALSE(AnimateManager::isHeld(target.get()));
    at(200);
    EXPECT_EQ(target->x(), 50);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(anim->target(), nullptr);
}

}  // namespace
