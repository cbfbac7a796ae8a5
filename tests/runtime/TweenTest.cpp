/*
 * Steps a shared tween engine to chosen times and compares a small target object's properties with
 * values worked out by hand. frame() takes an absolute time in milliseconds while durations and
 * delays are in seconds, so 500 is halfway through a tween of 1.0 created at 0. A new tween counts
 * from the engine's current time and writes during frames, except that from and fromTo set their
 * start values at once. Callbacks report through captured counters and logs. Where a test loops
 * over cases, it resets the engine first so that each case's times start again from 0.
 */
#include "runtime/Tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "runtime/DelayedCall.h"
#include "runtime/Timeline.h"

namespace {

using rt::Ease;
using rt::Tween;
using tween_test::Box;

class TweenTest : public tween_test::TweenFixture {};

TEST_F(TweenTest, ValuesAtChosenFramesAndOneCompletion) {
    Box box;
    int completed = 0;
    int updates = 0;
    auto t =
        Tween::to(&box, 1.0, {{"x", 100}, {"y", 100}},
                  {.ease = Ease::linear, .onUpdate = [&] { ++updates; }, .onComplete = [&] { ++completed; }});
    auto quad = Tween::to(&box, 1.0, {{"alpha", 0}});  // the default easing: quadratic out

    // Quadratic out gives 1 - (1 - t)^2. At t = 0.25 that is 1 - 0.5625 = 0.4375 of the way from
    // alpha 1 to 0, and at t = 0.5 it is 0.75, which leaves 0.25.
    frame(250);
    EXPECT_DOUBLE_EQ(box.x, 25);
    EXPECT_DOUBLE_EQ(box.alpha, 1 - 0.4375);
    frame(500);
    EXPECT_DOUBLE_EQ(box.y, 50);
    EXPECT_DOUBLE_EQ(box.alpha, 0.25);
    frame(1000);
    EXPECT_DOUBLE_EQ(box.x, 100);
    EXPECT_DOUBLE_EQ(box.alpha, 0);
    EXPECT_EQ(completed, 1);
    frame(1500);
    EXPECT_EQ(completed, 1);
    // One update for each of the frames at 250, 500 and 1000. The frame at 1500 adds none, because
    // the tween finished at 1000 and is no longer played.
    EXPECT_EQ(updates, 3);
    // Finished tweens leave the top level; the handle still answers.
    EXPECT_TRUE(engine().root().children().empty());
    EXPECT_FALSE(t->isActive());
}

TEST_F(TweenTest, DelayedToReadsItsStartWhenItStarts) {
    Box box;
    std::vector<double> startSeen;
    Tween::to(&box, 1.0, {{"x", 100}},
              {.ease = Ease::linear, .delay = 0.5, .onStart = [&] { startSeen.push_back(box.x); }});
    frame(200);
    box.x = 40;  // changed during the delay: the tween starts from here
    // Exactly at the end of the delay the tween is at its own time 0, so neither the value nor the
    // start callback has moved yet.
    frame(500);
    EXPECT_DOUBLE_EQ(box.x, 40);
    EXPECT_TRUE(startSeen.empty());
    // Half of the 1 s has played: 40 + (100 - 40) * 0.5 = 70. The callback logged 40, not 70, so
    // onStart runs before the first new value is written.
    frame(1000);
    EXPECT_DOUBLE_EQ(box.x, 70);
    EXPECT_EQ(startSeen, std::vector<double>{40});
}

TEST_F(TweenTest, FromShowsStartAtOnceAndRelativeValues) {
    Box box;
    box.x = 10;
    // The relative value is added to the x of this moment: the start becomes 10 + 200 = 210 and
    // the end is the 10 that was there. The delay holds 210 until 0.5 s, so the frame at 1000 is
    // halfway, at 110.
    Tween::from(&box, 1.0, {{"x", rt::by(200)}}, {.ease = Ease::linear, .delay = 0.5});
    EXPECT_DOUBLE_EQ(box.x, 210);  // before any frame, delay or not
    frame(500);
    EXPECT_DOUBLE_EQ(box.x, 210);
    frame(1000);
    EXPECT_DOUBLE_EQ(box.x, 110);
    frame(1500);
    EXPECT_DOUBLE_EQ(box.x, 10);

    Tween::to(&box, 1.0, {{"y", rt::by(-50)}}, {.ease = Ease::linear});
    // Set after the tween was created but before its first frame. A relative end in to() is worked
    // out at the start, so it is 5 - 50 = -45 and not 0 - 50.
    box.y = 5;
    frame(2500);
    EXPECT_DOUBLE_EQ(box.y, -45);

    Tween::fromTo(&box, 1.0, {{"alpha", 0}}, {{"alpha", 0.5}}, {.ease = Ease::linear});
    EXPECT_DOUBLE_EQ(box.alpha, 0);
    frame(3000);
    EXPECT_DOUBLE_EQ(box.alpha, 0.25);
}

TEST_F(TweenTest, RepeatAndYoyo) {
    struct Case {
        int repeat;
        bool yoyo;
        std::vector<std::pair<std::int64_t, double>> frames;  // time, x
        int completions;
    };
    // A repeat count is the number of extra passes, so 2 means three passes and an end at 3 s; -1
    // has no end. With yoyo the odd passes, counted from 0, run backwards: at 11750 pass 11 is
    // 0.75 through, which shows 25, while at 100500 pass 100 runs forwards and shows 50.
    const Case cases[] = {
        {1, false, {{500, 50}, {1250, 25}, {2000, 100}, {2500, 100}}, 1},
        {2, true, {{500, 50}, {1000, 100}, {1250, 75}, {2000, 0}, {2500, 50}, {3000, 100}}, 1},
        {1, true, {{1500, 50}, {2000, 0}}, 1},
        {-1, true, {{1250, 75}, {10250, 25}, {11750, 25}, {100500, 50}}, 0},
    };
    for (const auto& c : cases) {
        rt::TweenEngine::reset();
        Box box;
        int completed = 0;
        int started = 0;
        auto t = Tween::to(&box, 1.0, {{"x", 100}},
                           {.ease = Ease::linear,
                            .repeat = c.repeat,
                            .yoyo = c.yoyo,
                            .onStart = [&] { ++started; },
                            .onComplete = [&] { ++completed; }});
        for (const auto& [ms, x] : c.frames) {
            frame(ms);
            EXPECT_NEAR(box.x, x, 1e-9) << "repeat " << c.repeat << " yoyo " << c.yoyo << " at " << ms;
        }
        EXPECT_EQ(completed, c.completions) << "repeat " << c.repeat;
        // Later passes are not new starts: onStart runs once however many times the tween repeats.
        EXPECT_EQ(started, 1);
        EXPECT_EQ(t->isActive(), c.repeat < 0);
    }
}

TEST_F(TweenTest, NewTweenOfAPropertyOverwritesTheRunningOne) {
    Box box;
    int aCompleted = 0;
    int bCompleted = 0;
    auto a = Tween::to(&box, 1.0, {{"x", 100}}, {.ease = Ease::linear, .onComplete = [&] { ++aCompleted; }});
    auto b = Tween::to(&box, 1.0, {{"x", 100}, {"y", 100}},
                       {.ease = Ease::linear, .onComplete = [&] { ++bCompleted; }});
    // Both start in the first frame; the later one takes x from the earlier, which is left empty and killed.
    frame(100);
    EXPECT_TRUE(a->isKilled());
    // b still holds both of its properties, and its x runs from the 10 that a wrote earlier in
    // this same frame, since the tweens play in the order of their creation.
    EXPECT_EQ(b->propertyNames(), (std::vector<std::string>{"x", "y"}));

    // Starting later: it keeps the other's y running.
    auto waiting = Tween::to(&box, 1.0, {{"x", 0}}, {.delay = 5});  // not started: keeps x
    // Neither this tween nor the waiting one has started, and properties are taken over at the
    // start, not at creation. So both still own x further down, although c starts on the same
    // property.
    auto paused = Tween::to(&box, 1.0, {{"x", 0}}, {.paused = true});
    frame(500);
    auto c = Tween::to(&box, 1.0, {{"x", 0}}, {.ease = Ease::linear});
    frame(600);  // c starts from the x that b left in this frame (10 + 90 * 0.6) and plays 0.1 s of it
    EXPECT_NEAR(box.x, 64 * 0.9, 1e-9);
    EXPECT_EQ(b->propertyNames(), std::vector<std::string>{"y"});
    EXPECT_EQ(waiting->propertyNames(), std::vector<std::string>{"x"});
    EXPECT_EQ(paused->propertyNames(), std::vector<std::string>{"x"});
    // c has played 0.6 s since its creation at 500, so 0.4 of its start value 64 is left. b ended
    // at 1000 with only y, which this frame brings to its full 100.
    frame(1100);
    EXPECT_NEAR(box.x, 64 * 0.4, 1e-9);
    EXPECT_DOUBLE_EQ(box.y, 100);
    EXPECT_EQ(bCompleted, 1);  // a tween that only lost some properties still completes
    EXPECT_EQ(aCompleted, 0);  // a killed one never does
    // These two would otherwise remain unfinished while aiming at a box that is local to this
    // test.
    paused->kill();
    waiting->kill();
}

TEST_F(TweenTest, KillTweensOfRunsNoCompletion) {
    Box box;
    Box other;
    int completions = 0;
    const auto count = [&] { ++completions; };
    auto running = Tween::to(&box, 1.0, {{"x", 100}}, {.onComplete = count});
    auto delayed = Tween::to(&box, 1.0, {{"y", 100}}, {.delay = 2, .onComplete = count});
    auto paused = Tween::to(&box, 1.0, {{"alpha", 0}}, {.paused = true, .onComplete = count});
    auto timeline = rt::Timeline::create();
    // A tween nested in a timeline is not a direct child of the root. The empty children list
    // below shows that the kill reaches into timelines and also takes the tween out of its parent.
    timeline->add(Tween::to(&box, 1.0, {{"progress", 10}}, {.onComplete = count}));
    auto survivor = Tween::to(&other, 1.0, {{"x", 100}}, {.onComplete = count});
    frame(500);

    // Any pointer to the object names it, through whichever base.
    rt::Tweenable* asBase = &box;
    Tween::killTweensOf(asBase);
    for (const auto& t : {running, delayed, paused}) EXPECT_TRUE(t->isKilled());
    EXPECT_TRUE(timeline->children().empty());
    const double xWhenKilled = box.x;
    paused->play();  // killed stays killed
    // The delayed tween would have ended at 2 + 1 = 3 s, so running to 4 s leaves time for a
    // completion that must not come.
    framesUntil(4000);
    EXPECT_DOUBLE_EQ(box.x, xWhenKilled);
    EXPECT_DOUBLE_EQ(box.alpha, 1);
    EXPECT_EQ(completions, 1);  // only the other object's tween
    EXPECT_DOUBLE_EQ(other.x, 100);
}

TEST_F(TweenTest, KillAllAndResumeAll) {
    Box box;
    int fired = 0;
    const auto count = [&] { ++fired; };
    Tween::to(&box, 1.0, {{"x", 100}}, {.onComplete = count});
    Tween::to(&box, 1.0, {{"y", 100}}, {.paused = true, .onComplete = count});
    rt::DelayedCall::create(0.5, count);
    auto tl = rt::Timeline::create({.onComplete = count});
    // The timeline can raise the counter twice, from this call at 0.2 s and from its own
    // completion. Both lie after the killAll at 0.1 s, as do the ends of the other items.
    tl->call(count, 0.2);
    frame(100);
    engine().killAll();
    framesUntil(3000);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(engine().root().children().empty());

    auto p = Tween::to(&box, 1.0, {{"alpha", 0}}, {.ease = Ease::linear, .paused = true});
    auto q = rt::Timeline::create({.paused = true});
    q->call(count, 0.5);
    frame(4000);
    // Paused items pick up from here and not from their creation: at 4500 both have played 0.5 s,
    // which puts alpha at 0.5 and fires the timeline's call once.
    engine().resumeAll();
    frame(4500);
    EXPECT_DOUBLE_EQ(box.alpha, 0.5);
    EXPECT_EQ(fired, 1);
}

// The tween's own time decides the value, x = 1 - 0.2 * time / 0.3. It plays 0.15 s to 0.9, runs
// back 0.075 s to 0.95 and then to 0, plays 0.15 s again, and after the pause goes on to 0.225 s,
// which gives 0.85. The 3.55 s spent paused count for nothing.
TEST_F(TweenTest, PausedPlayReverseAndResume) {
    Box box;
    box.x = 1;
    int starts = 0;
    auto t = Tween::to(&box, 0.3, {{"x", 0.8}},
                       {.ease = Ease::linear, .paused = true, .onStart = [&] { ++starts; }});
    frame(1000);
    EXPECT_DOUBLE_EQ(box.x, 1);
    t->play();
    frame(1150);
    EXPECT_NEAR(box.x, 0.9, 1e-12);
    t->reverse();  // back over the time it played
    frame(1225);
    EXPECT_NEAR(box.x, 0.95, 1e-12);
    frame(1300);
    EXPECT_DOUBLE_EQ(box.x, 1);
    EXPECT_EQ(t->timeline(), nullptr);  // back at its start it left the top level
    t->play();
    frame(1450);
    EXPECT_NEAR(box.x, 0.9, 1e-12);
    EXPECT_EQ(starts, 2);  // each time it leaves 0
    t->pause();
    frame(5000);
    EXPECT_NEAR(box.x, 0.9, 1e-12);
    t->resume();
    frame(5075);
    EXPECT_NEAR(box.x, 0.85, 1e-12);
    frame(5500);
    EXPECT_DOUBLE_EQ(box.x, 0.8);
}

TEST_F(TweenTest, Rounding) {
    // An integer setter drops the fraction; the rounding option does it for any property.
    Box box;
    Tween::to(&box, 3.0, {{"progress", 100}});
    Tween::to(&box, 3.0, {{"x", 100}}, {.rounding = rt::TweenRounding::nearest});
    Tween::to(&box, 3.0, {{"y", 100}}, {.rounding = rt::TweenRounding::truncate});
    // At 1/3 the easing gives 1 - (2/3)^2 = 5/9. Nearest makes 56 of it, while truncating and the
    // integer setter make 55.
    frame(1000);  // quadratic out at 1/3: 55.55...
    EXPECT_EQ(box.progress(), 55);
    EXPECT_DOUBLE_EQ(box.x, 56);
    EXPECT_DOUBLE_EQ(box.y, 55);
    framesUntil(3000);
    EXPECT_EQ(box.progress(), 100);
    // The dropped fraction must not make the integer property step back at any frame on the way to
    // 100.
    for (std::size_t i = 1; i < box.progressSeen.size(); ++i)
        EXPECT_LE(box.progressSeen[i - 1], box.progressSeen[i]);
}

TEST_F(TweenTest, ChangesDuringUpdateAreSafe) {
    Box box;
    Box other;
    std::vector<std::string> log;
    // Declared ahead of the tweens because the callbacks capture these handles by reference, and
    // they are filled in only later. The killing update therefore tests victim for null before it
    // uses it.
    std::shared_ptr<Tween> victim;
    std::shared_ptr<Tween> next;
    // A completion starts a new tween: it plays from the next frame, from the time of this one.
    Tween::to(&box, 0.5, {{"x", 100}}, {.ease = Ease::linear, .onComplete = [&] {
                                            log.push_back("first done");
                                            next = Tween::to(&box, 1.0, {{"x", 0}}, {.ease = Ease::linear});
                                        }});
    // An update kills a tween that would play after it in this same frame.
    Tween::to(&other, 1.0, {{"x", 100}}, {.onUpdate = [&] {
        if (victim && !victim->isKilled()) {
            log.push_back("kill victim");
            victim->kill();
        }
    }});
    victim = Tween::to(&other, 1.0, {{"y", 100}}, {.onComplete = [&] { log.push_back("victim done"); }});
    // A tween that kills itself from its own update.
    std::shared_ptr<Tween> self;
    self = Tween::to(&box, 1.0, {{"alpha", 0}},
                     {.onUpdate = [&] { self->kill(); }, .onComplete = [&] { log.push_back("self done"); }});
    // A completion that stops every tween of its own target, itself included.
    Box typer;
    Tween::to(&typer, 0.5, {{"progress", 31}}, {.onComplete = [&] {
        Tween::killTweensOf(&typer);
        log.push_back("typed");
    }});
    auto typerOther = Tween::to(&typer, 5.0, {{"alpha", 0}});
    frame(500);
    EXPECT_DOUBLE_EQ(box.x, 100);
    // The victim was created after its killer, so it was dead before its turn in this frame and
    // never wrote y.
    EXPECT_DOUBLE_EQ(other.y, 0);
    EXPECT_EQ(typer.progress(), 31);
    EXPECT_TRUE(typerOther->isKilled());
    ASSERT_TRUE(next);
    EXPECT_DOUBLE_EQ(next->startTime(), 0.5);
    frame(1000);
    // The follow-up tween starts at 0.5 s from the 100 that its predecessor left, so half of its 1
    // s brings x to 50.
    EXPECT_DOUBLE_EQ(box.x, 50);
    framesUntil(3000);
    // The order follows the creation of the tweens within the frame at 500. The entries for the
    // victim and for the self-killing tween are absent, since a killed tween does not complete.
    EXPECT_EQ(log, (std::vector<std::string>{"first done", "kill victim", "typed"}));
    EXPECT_TRUE(self->isKilled());
}

TEST_F(TweenTest, KillAllFromACallbackAndErrors) {
    Box box;
    int later = 0;
    Tween::to(&box, 0.1, {{"x", 1}}, {.onComplete = [&] { engine().killAll(); }});
    for (int i = 0; i < 50; ++i) Tween::to(&box, 1.0, {{"y", i}}, {.onComplete = [&] { ++later; }});
    frame(100);
    framesUntil(2000);
    EXPECT_EQ(later, 0);

    // An exception ends the update and propagates; the next update goes on.
    Tween::to(&box, 0.1, {{"x", 5}}, {.onComplete = [] { throw std::runtime_error("boom"); }});
    Tween::to(&box, 0.5, {{"alpha", 0}}, {.ease = Ease::linear});
    // Time does not stand still for the tween behind the throwing one: at 2250 it has played 0.25
    // of its 0.5 s, counted from its creation at 2000.
    EXPECT_THROW(frame(2100), std::runtime_error);
    frame(2250);
    EXPECT_DOUBLE_EQ(box.alpha, 0.5);

    // Bad arguments are refused by the creating call itself, before any frame: an unknown property
    // name, a negative duration and a repeat count below -1.
    EXPECT_THROW(Tween::to(&box, 1.0, {{"nope", 1}}), std::invalid_argument);
    EXPECT_THROW(Tween::to(&box, -1.0, {{"x", 1}}), std::invalid_argument);
    EXPECT_THROW(Tween::to(&box, 1.0, {{"x", 1}}, {.repeat = -2}), std::invalid_argument);
    // Running a frame or resetting the engine from inside a callback is a logic_error, which
    // passes out through the frame that was already running.
    Tween::to(&box, 0.1, {{"x", 1}}, {.onComplete = [&] { frame(99999); }});
    EXPECT_THROW(frame(2500), std::logic_error);
    Tween::to(&box, 0.1, {{"x", 1}}, {.onComplete = [] { rt::TweenEngine::reset(); }});
    EXPECT_THROW(frame(2700), std::logic_error);
}

TEST_F(TweenTest, TargetsWithoutTheInterface) {
    // A plain struct with a listed property, and a shared object kept alive by its tween.
    struct Plain {
        double angle = 0;
    };
    Plain plain;
    Tween::to(rt::TweenTarget(&plain, {{"angle", rt::TweenProperty::of(&plain, &Plain::angle)}}), 1.0,
              {{"angle", 720}}, {.ease = Ease::linear});
    std::weak_ptr<Box> watch;
    {
        auto shared = std::make_shared<Box>();
        watch = shared;
        // No handle is kept and the local pointer ends with the block, so from here the engine's
        // tween alone keeps the box alive.
        Tween::to(std::shared_ptr<rt::Tweenable>(shared), 1.0, {{"x", 10}});
    }
    frame(500);
    EXPECT_DOUBLE_EQ(plain.angle, 360);
    EXPECT_FALSE(watch.expired());
    frame(1000);
    EXPECT_TRUE(watch.expired());  // released with its finished tween
}

TEST_F(TweenTest, MovingCountsTweensThatPlayOrAreAboutToAndComeToAnEnd) {
    // Each case: one tween of a box, seen at 200 ms from its creation at 0.
    struct Case {
        const char* what;
        std::function<void(Box&)> start;
        bool movingNow;
        bool movingWithinHalfASecond;
    };
    // The second flag asks about the next 0.5 s. Seen at 0.2 s, a delay of 0.7 leaves 0.5 s and
    // counts, while 2.2 leaves 2 s and does not. A tween that repeats forever counts as not
    // moving, since it never comes to an end, and a tween in a paused timeline is held by its
    // parent though not paused itself.
    const std::vector<Case> cases = {
        {"playing",
         [](Box& b) {
             Tween::to(&b, 1.0, {{"x", 100}});
         },
         true, true},
        {"waiting for a start 0.5 s away",
         [](Box& b) {
             Tween::to(&b, 1.0, {{"x", 100}}, {.delay = 0.7});
         },
         false, true},
        {"waiting for a start 2 s away",
         [](Box& b) {
             Tween::to(&b, 1.0, {{"x", 100}}, {.delay = 2.2});
         },
         false, false},
        {"ended",
         [](Box& b) {
             Tween::to(&b, 0.1, {{"x", 100}});
         },
         false, false},
        {"paused",
         [](Box& b) {
             Tween::to(&b, 1.0, {{"x", 100}}, {.paused = true});
         },
         false, false},
        {"repeating forever",
         [](Box& b) {
             Tween::to(&b, 1.0, {{"x", 100}}, {.repeat = -1});
         },
         false, false},
        {"killed",
         [](Box& b) {
             Tween::to(&b, 1.0, {{"x", 100}});
             Tween::killTweensOf(&b);
         },
         false, false},
        {"in a paused timeline",
         [](Box& b) {
             rt::Timeline::create({.paused = true})->add(Tween::to(&b, 1.0, {{"x", 100}}));
         },
         false, false},
        {"in a playing timeline",
         [](Box& b) {
             rt::Timeline::create()->add(Tween::to(&b, 1.0, {{"x", 100}}));
         },
         true, true},
    };
    for (const Case& c : cases) {
        rt::TweenEngine::reset();
        Box box;
        Box other;
        c.start(box);
        frame(200);
        EXPECT_EQ(engine().moving(&box), c.movingNow) << c.what;
        EXPECT_EQ(engine().moving(&box, 0.5), c.movingWithinHalfASecond) << c.what;
        // Only the first box has a tween in these cases, so the engine-wide answer must match the
        // answer for that box, and the other box must stay at rest.
        EXPECT_EQ(engine().anyMoving(0.5), c.movingWithinHalfASecond) << c.what;
        EXPECT_FALSE(engine().moving(&other, 0.5)) << c.what;
    }
}

}  // namespace
