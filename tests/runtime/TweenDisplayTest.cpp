#include "runtime/TweenDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string_view>

#include "TweenFixture.h"
#include "runtime/MovieClip.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"

namespace {

using rt::Ease;
using rt::Tween;

class TweenDisplayTest : public tween_test::TweenFixture {};

// A view that adds a property of its own to the display ones.
class Card : public rt::Sprite, public rt::Tweenable {
public:
    double angle() const { return angle_; }
    void setAngle(double a) { angle_ = a; }
    rt::TweenProperty tweenProperty(std::string_view name) override {
        if (name == "angle") return rt::TweenProperty::of(this, &Card::angle, &Card::setAngle);
        return {};
    }
    // Tweens itself the way a view's own code does, through `this`.
    void flip() { Tween::to(this, 1.0, {{"angle", 180}, {"x", 300}}, {.ease = Ease::linear}); }

private:
    double angle_ = 0;
};

TEST_F(TweenDisplayTest, DisplayPropertiesByName) {
    auto sprite = std::make_shared<rt::Sprite>();
    auto shape = sprite->addChild(std::make_shared<rt::Shape>());
    shape->graphics().beginFill(0xff0000);
    shape->graphics().drawRect(0, 0, 100, 50);
    shape->graphics().endFill();
    Tween::to(sprite, 1.0, {{"x", 100}, {"y", -100}, {"scaleY", 3}, {"rotation", 90}, {"alpha", 0}},
              {.ease = Ease::linear});
    auto wide = std::make_shared<rt::Sprite>();
    wide->addChild(shape);
    Tween::to(wide, 1.0, {{"width", 300}, {"height", 25}}, {.ease = Ease::linear});
    frame(500);
    EXPECT_DOUBLE_EQ(sprite->x(), 50);
    EXPECT_DOUBLE_EQ(sprite->y(), -50);
    EXPECT_DOUBLE_EQ(sprite->rotation(), 45);
    EXPECT_DOUBLE_EQ(sprite->alpha(), 0.5);
    EXPECT_NEAR(wide->width(), 200, 1e-9);  // through the object's own setter: a rescale
    EXPECT_NEAR(wide->scaleX(), 2, 1e-9);
    frame(1000);
    EXPECT_DOUBLE_EQ(sprite->scaleY(), 3);
    EXPECT_NEAR(wide->height(), 25, 1e-9);
    EXPECT_THROW(Tween::to(sprite, 1.0, {{"frame", 2}}), std::invalid_argument);  // not a clip
    EXPECT_THROW(Tween::to(sprite, 1.0, {{"colour", 2}}), std::invalid_argument);
}

TEST_F(TweenDisplayTest, ClipFrameFollowsTheEasingToWholeFrames) {
    auto clip = std::make_shared<rt::MovieClip>();
    clip->setTotalFrames(24);
    clip->gotoAndStop(1);
    int frameScripts = 0;
    clip->addFrameScript(13, [&] { ++frameScripts; });
    Tween::to(clip, 1.0, {{"frame", clip->totalFrames()}}, {.ease = Ease::linear});
    frame(500);  // 1 + 23 * 0.5 = 12.5: halves go up
    EXPECT_EQ(clip->currentFrame(), 13);
    EXPECT_FALSE(clip->isPlaying());
    frame(510);  // 12.73: still 13, and no second goto
    EXPECT_EQ(frameScripts, 1);
    frame(1000);
    EXPECT_EQ(clip->currentFrame(), 24);
    // The default easing runs ahead of time.
    clip->gotoAndStop(1);
    Tween::to(clip, 1.0, {{"frame", 24}});
    frame(1500);
    EXPECT_EQ(clip->currentFrame(), 18);  // 1 + 23 * 0.75 = 18.25
}

TEST_F(TweenDisplayTest, OwnPropertiesAndOneIdentity) {
    auto card = std::make_shared<Card>();
    card->flip();
    Tween::to(card, 2.0, {{"alpha", 0}});
    frame(500);
    EXPECT_DOUBLE_EQ(card->angle(), 90);
    EXPECT_DOUBLE_EQ(card->x(), 150);
    // Any pointer to the card names the same target: here its display base.
    std::shared_ptr<rt::DisplayObject> asDisplay = card;
    Tween::killTweensOf(asDisplay);
    frame(1000);
    EXPECT_DOUBLE_EQ(card->angle(), 90);
    EXPECT_LT(card->alpha(), 1);
    EXPECT_GT(card->alpha(), 0);
    EXPECT_TRUE(engine().root().children().empty());
}

TEST_F(TweenDisplayTest, TweensHoldTheirTargetOnlyWhileTheyMayPlay) {
    std::weak_ptr<rt::Sprite> watch;
    std::shared_ptr<Tween> kept;
    auto tl = rt::Timeline::create({.paused = true});
    {
        auto floating = std::make_shared<rt::Sprite>();
        watch = floating;
        kept = Tween::to(floating, 1.0, {{"y", -40}});
        tl->add(kept);
    }
    // Built now, played later: the timeline's tween keeps the object until it has played.
    frame(5000);
    EXPECT_FALSE(watch.expired());
    tl->play();
    frame(5500);
    ASSERT_FALSE(watch.expired());
    EXPECT_DOUBLE_EQ(watch.lock()->y(), -30);
    frame(6000);
    EXPECT_TRUE(watch.expired());  // the tween let go as it finished
    // Played again after the object has gone: the tween ends itself instead.
    tl->reverse();
    frame(6200);
    EXPECT_TRUE(kept->isKilled());
}

}  // namespace
