/*
 * Pins down how the manager shares display objects among animations: one whose objects are free
 * starts inside push, and one that needs a held object waits for its release. The tests push
 * animations mostly built by move(), step a virtual clock with at(), and read the order of starts
 * and ends from the log. Some cases cover the odd exits: clearing, removal, a start that throws
 * and a push made from a callback. The manager is static, so what one test leaves in it would
 * reach the next.
 */
#include "core/AnimateManager.h"

#include <gtest/gtest.h>

#include "core/ReverseAnimate.h"
#include "core/TransformAnimate.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"

namespace {

using namespace core;

class AnimateManagerTest : public ::testing::Test {
protected:
    // clear() stops what is left, and stopping calls onComplete, which may write to the log.
    // TearDown runs before the members are destroyed, so the log and the runtime still exist.
    void TearDown() override { AnimateManager::clear(); }
    // Takes an absolute time on the runtime's clock, so at(90) followed by at(100) advances 10 ms.
    // However long the jump, just one frame is run, and times within a test must not go backwards.
    void at(double ms) {
        runtime.advance(ms - runtime.now());
        runtime.frame();
    }
    // No start value is given, so the animation takes x when it starts, and the log shows which
    // value that was. The name is kept as a bare pointer, so pass string literals.
    std::shared_ptr<TransformAnimate> move(const std::shared_ptr<rt::DisplayObject>& t, int ms, double x,
                                           const char* name) {
        AnimateOptions o;
        o.to = PropertyValues{{"x", x}};
        o.onStart = [this, name](_AnimateBase& a) {
            log.push_back(std::string("start ") + name + " from " + std::to_string(int(a.target()->x())));
        };
        o.onComplete = [this, name](_AnimateBase&) { log.push_back(std::string("end ") + name); };
        return std::make_shared<TransformAnimate>(t, ms, o);
    }
    rt::Runtime runtime;
    std::vector<std::string> log;
};

TEST_F(AnimateManagerTest, TwoOnOneObjectRunOneAfterTheOther) {
    auto a = std::make_shared<rt::Sprite>();
    AnimateManager::push(move(a, 100, 80, "first"));
    AnimateManager::push(move(a, 100, 0, "second"));
    EXPECT_EQ(AnimateManager::waitingCount(), 1u);
    at(90);  // first renders x = 72
    at(100);
    // The second starts inside the first one's stop, from the last rendered
    // value, before the first sets its end value and completes.
    EXPECT_EQ(log, (std::vector<std::string>{"start first from 0", "start second from 72", "end first"}));
    // The first one's end value of 80 lands after the second has already taken 72 as its start. It
    // shows for this frame only, until the second renders again.
    EXPECT_EQ(a->x(), 80);
    at(150);
    EXPECT_NEAR(a->x(), 36, 1e-9);  // second: 72 -> 0 over 100 ms
    at(200);
    EXPECT_EQ(log.back(), "end second");
    EXPECT_EQ(a->x(), 0);
}

TEST_F(AnimateManagerTest, DifferentObjectsRunTogetherAndALaterOneMayOvertake) {
    auto a = std::make_shared<rt::Sprite>();
    auto b = std::make_shared<rt::Sprite>();
    AnimateManager::push(move(a, 100, 10, "a1"));
    AnimateManager::push(move(a, 100, 20, "a2"));  // waits for a
    AnimateManager::push(move(b, 100, 30, "b"));   // starts at once
    // No frame has run yet: push itself started a1 and b. a2 was pushed before b but waits for a
    // without holding b back.
    EXPECT_EQ(log, (std::vector<std::string>{"start a1 from 0", "start b from 0"}));
    // Counts the running a1 and b; the waiting a2 is not among them.
    EXPECT_EQ(AnimateManager::activeCount(), 2u);
    EXPECT_TRUE(AnimateManager::isHeld(a.get()));
    EXPECT_TRUE(AnimateManager::isHeld(b.get()));
}

TEST_F(AnimateManagerTest, FlipHoldsItsFaces) {
    auto card = std::make_shared<rt::Sprite>();
    auto front = std::make_shared<rt::Shape>();
    front->graphics().beginFill(0);
    front->graphics().drawRect(0, 0, 10, 10);
    auto back = std::make_shared<rt::Shape>();
    AnimateOptions o;
    o.fromFace = front;
    o.toFace = back;
    o.onComplete = [this](_AnimateBase&) { log.push_back("flip done"); };
    // The flip holds the card and both faces, so the move on front has to wait although its target
    // is not the card.
    AnimateManager::push(std::make_shared<ReverseAnimate>(card, 100, o));
    AnimateManager::push(move(front, 50, 5, "front"));
    EXPECT_EQ(log, std::vector<std::string>{});
    at(100);
    // The waiting move starts while the flip is being stopped, before the flip's own onComplete,
    // the same order as with two moves on one object.
    EXPECT_EQ(log, (std::vector<std::string>{"start front from 0", "flip done"}));
}

TEST_F(AnimateManagerTest, NeverTwoRunningAnimationsOnOneObject) {
    auto a = std::make_shared<rt::Sprite>();
    auto b = std::make_shared<rt::Sprite>();
    std::vector<std::shared_ptr<_AnimateInterface>> onA, all;
    std::size_t overlaps = 0, renders = 0;
    // Called at starts and renders on a. It counts the other animations on a that are running at
    // that moment; the caller itself is left out by address.
    auto check = [&](_AnimateBase& self) {
        ++renders;
        for (const auto& other : onA)
            if (other.get() != &self && other->running()) ++overlaps;
    };
    for (int i = 0; i < 6; ++i) {
        // Indexes 2 and 5 go to b, the other four to a. Those four last 30, 40, 60 and 70 ms, 200
        // ms one after the other, so the 600 ms stepped below are ample.
        auto target = i % 3 == 2 ? b : a;
        AnimateOptions o;
        o.to = PropertyValues{{"y", double(i)}};
        if (target == a) o.onStart = o.onRender = check;
        auto anim = AnimateManager::run(target, 30 + 10 * i, o);
        all.push_back(anim);
        if (target == a) onA.push_back(anim);
    }
    for (int t = 10; t <= 600; t += 10) at(t);
    // Without this the overlap check could pass simply because the callback hardly ran.
    EXPECT_GT(renders, 10u);
    EXPECT_EQ(overlaps, 0u);
    for (const auto& anim : all) EXPECT_TRUE(anim->done());
    EXPECT_FALSE(AnimateManager::isHeld(a.get()));
}

TEST_F(AnimateManagerTest, ClearStopsEverythingAndPushWorksAfterwards) {
    auto a = std::make_shared<rt::Sprite>();
    auto first = move(a, 100, 10, "first");
    // Replaces the callback move() installed. It pushes a new animation on the same object while
    // clear() is at work, and clear() must stop that one too instead of leaving it behind.
    first->params().onComplete = [&](_AnimateBase&) {
        log.push_back("end first");
        AnimateManager::push(move(a, 100, 99, "pushed in clear"));
    };
    AnimateManager::push(first);
    AnimateManager::push(move(a, 100, 20, "waiting"));
    AnimateManager::clear();
    EXPECT_EQ(AnimateManager::waitingCount(), 0u);
    EXPECT_EQ(AnimateManager::activeCount(), 0u);
    EXPECT_FALSE(AnimateManager::isHeld(a.get()));
    EXPECT_EQ(a->x(), 99);  // every stop sets its end state; the last one stopped wins
    // Only the presence of both ends is checked; their order is left open.
    EXPECT_NE(std::find(log.begin(), log.end(), "end waiting"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "end pushed in clear"), log.end());

    log.clear();
    AnimateManager::push(move(a, 50, 0, "after"));
    at(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"start after from 99", "end after"}));
}

TEST_F(AnimateManagerTest, RunBuildsTheRequestedKindAndRemoveTakesWaitingOnesOut) {
    auto a = std::make_shared<rt::Sprite>();
    int built = 0;
    AnimateOptions o;
    // A factory in the options takes the place of the default kind. It receives the options as
    // const, so it changes a copy to set the target x of 7.
    o.animate = [&](const std::shared_ptr<rt::DisplayObject>& t, int d, const AnimateOptions& opts) {
        ++built;
        AnimateOptions copy = opts;
        copy.to = PropertyValues{{"x", 7}};
        return std::make_shared<TransformAnimate>(t, d, copy);
    };
    auto first = AnimateManager::run(a, 100, o);
    EXPECT_EQ(built, 1);
    // Even without options this one has to wait, because the first still holds the object.
    auto second = AnimateManager::run(a, 100);
    EXPECT_EQ(AnimateManager::waitingCount(), 1u);
    // Passing true takes the animation out without stopping it.
    AnimateManager::remove(second.get(), true);
    EXPECT_EQ(AnimateManager::waitingCount(), 0u);
    at(100);
    EXPECT_EQ(a->x(), 7);
    // A null push must be accepted; the test fails here only if it throws or crashes.
    AnimateManager::push(nullptr);
}

}  // namespace

namespace {

TEST_F(AnimateManagerTest, AnAnimationWhoseStartThrowsReleasesItsObjects) {
    auto a = std::make_shared<rt::Sprite>();
    AnimateOptions bad;
    bad.onStart = [](_AnimateBase&) { throw std::runtime_error("start failed"); };
    auto failed = std::make_shared<TransformAnimate>(a, 100, bad);
    // The exception reaches the caller of push, yet the failed animation must end up done and its
    // object free. If the hold stayed, later animations on that object would wait forever.
    EXPECT_THROW(AnimateManager::push(failed), std::runtime_error);
    EXPECT_TRUE(failed->done());
    EXPECT_FALSE(failed->running());
    EXPECT_FALSE(AnimateManager::isHeld(a.get()));
    EXPECT_EQ(AnimateManager::activeCount(), 0u);
    // The next animation on the same object starts at once, without a clear.
    AnimateManager::push(move(a, 100, 10, "next"));
    EXPECT_EQ(log, (std::vector<std::string>{"start next from 0"}));
    at(100);
    EXPECT_EQ(log.back(), "end next");
}

TEST_F(AnimateManagerTest, MovingMeansARunningAnimationThatEndsOutsideTheObjectsSetApart) {
    auto layer = std::make_shared<rt::Sprite>();
    auto text = std::make_shared<rt::Sprite>();
    layer->addChild(text);
    EXPECT_FALSE(AnimateManager::moving());
    // A text rising on the layer set apart.
    AnimateManager::push(move(text, 100, 80, "text"));
    at(20);
    EXPECT_TRUE(AnimateManager::moving());
    // The text is a child of the layer, so setting the layer apart leaves nothing that counts as
    // moving.
    EXPECT_FALSE(AnimateManager::moving(layer.get()));
    // A flight elsewhere, until it lands.
    auto flown = std::make_shared<rt::Sprite>();
    AnimateManager::push(move(flown, 100, 80, "flight"));
    at(30);
    // The text still runs, but so does the flight, which lies outside the layer and is enough for
    // true.
    EXPECT_TRUE(AnimateManager::moving(layer.get()));
    // The text ended at 100. The flight was pushed at 20 and is due at 120, so both are over.
    at(200);
    EXPECT_FALSE(AnimateManager::moving());
}

}  // namespace
