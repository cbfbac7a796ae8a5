/*
 * Builds timelines from tweens, calls and nested timelines, checks where each piece lands, then
 * steps the engine with chosen frame times and compares what ran and when. Positions are in
 * seconds on the timeline, while frames and the logged times are in milliseconds of the engine
 * clock, so a piece at 2.02 on a timeline played from 1000 logs 3020. Hooks write to a log shared
 * through the fixture, and its order is part of what is checked.
 */
#include "runtime/Timeline.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "runtime/Tween.h"

namespace {

using rt::Ease;
using rt::Timeline;
using rt::TimelinePosition;
using rt::Tween;
using tween_test::Box;

class TimelineTest : public tween_test::TweenFixture {
protected:
    // Records `what` with the frame time at which it ran.
    std::function<void()> note(const std::string& what) {
        // The text is copied into the closure, but the time is read when the hook runs, so the
        // entry shows the frame that fired it.
        return [this, what] { log.push_back(what + "@" + std::to_string(engine().nowMs())); };
    }
    std::vector<std::string> log;
};

TEST_F(TimelineTest, PlacementAtEndLabelsAbsoluteTimesAndCalls) {
    Box a, b, c;
    auto tl = Timeline::create({.paused = true, .onComplete = note("complete")});
    auto closeUp = Tween::to(&a, 1.82, {{"x", 1}});
    auto strike = Tween::to(&b, 1.4317, {{"x", 1}});
    auto clip = Tween::to(&c, 0.5, {{"x", 1}});
    auto panel = Tween::to(&c, 0.8333, {{"y", 1}});
    auto early = Tween::to(&a, 0.1, {{"y", 1}});
    auto atNewLabel = Tween::to(&b, 0.1, {{"y", 1}});

    tl->add(closeUp);
    // The end is 1.82 here, so the label lands at 2.02. The strike added next still goes to 1.82,
    // since the default position follows the last piece and not the last label.
    tl->addLabel("start", TimelinePosition::end(0.2));
    EXPECT_NEAR(tl->duration(), 1.82, 1e-12);  // a label after the end does not lengthen it
    tl->add(strike);
    tl->add(clip, "start");
    tl->add(panel, TimelinePosition::label("start", 0.4));
    tl->call(note("sound"), "start");
    tl->add(early, 0.5);
    // The panel ends last: 2.02 + 0.4 + 0.8333 = 3.2533, just after the strike's 1.82 + 1.4317 =
    // 3.2517.
    EXPECT_NEAR(tl->duration(), 3.2533, 1e-12);
    tl->call(note("pause end"), 3.7);  // a zero-length call does
    EXPECT_NEAR(tl->duration(), 3.7, 1e-12);
    tl->addLabel("late", 10);
    // The label at 10 does not count as the end, so this piece starts at 3.7 and the timeline ends
    // at 3.8.
    tl->add(atNewLabel, "unknown");  // an unknown label is first set at the end
    EXPECT_NEAR(*tl->labelTime("unknown"), 3.7, 1e-12);

    EXPECT_NEAR(closeUp->startTime(), 0, 1e-12);
    EXPECT_NEAR(strike->startTime(), 1.82, 1e-12);
    EXPECT_NEAR(clip->startTime(), 2.02, 1e-12);
    EXPECT_NEAR(panel->startTime(), 2.42, 1e-12);
    EXPECT_NEAR(early->startTime(), 0.5, 1e-12);
    EXPECT_NEAR(*tl->labelTime("late"), 10, 1e-12);
    EXPECT_FALSE(tl->labelTime("none"));
    // Six tweens and two calls; labels are not children.
    EXPECT_EQ(tl->children().size(), 8u);
    EXPECT_EQ(tl->children().front(), closeUp);

    frame(1000);  // paused: nothing yet
    EXPECT_DOUBLE_EQ(a.x, 0);
    tl->play();
    framesUntil(6000, 10);
    // Played from 1000, the timeline reaches 2.02, 3.7 and 3.8 at these times. The 10 ms step puts
    // a frame exactly on each of them.
    EXPECT_EQ(log, (std::vector<std::string>{"sound@3020", "pause end@4700", "complete@4800"}));
    EXPECT_DOUBLE_EQ(b.y, 1);
}

TEST_F(TimelineTest, PieceBeforeTheStartMovesTheStart) {
    Box card, panel, bar;
    auto tl = Timeline::create({.paused = true});
    auto entry = Tween::to(&card, 0.8333, {{"x", 100}}, {.ease = Ease::bounceOut, .onStart = note("entry")});
    tl->add(entry);
    tl->addLabel("mark", 0.5);
    // A negative offset that stays inside the timeline moves nothing.
    auto scroll = Tween::to(&bar, 0.8333, {{"x", 1}});
    // 0.8333 - 0.8333 = 0 is the earliest place that needs no shift.
    tl->add(scroll, TimelinePosition::end(-0.8333));
    EXPECT_NEAR(scroll->startTime(), 0, 1e-12);
    tl->remove(*scroll);
    // One second before the end of a 0.8333 s timeline lies before its start.
    auto fade = Tween::to(&panel, 1.6667, {{"alpha", 0}}, {.onStart = note("fade")});
    tl->add(fade, TimelinePosition::end(-1));
    EXPECT_NEAR(fade->startTime(), 0, 1e-12);
    // The fade would start at 0.8333 - 1 = -0.1667. It is put at 0 instead, and the entry and the
    // label both move 0.1667 later, which keeps their distances. The fade's own length then sets
    // the duration, as the entry now ends at 1.0.
    EXPECT_NEAR(entry->startTime(), 1 - 0.8333, 1e-12);
    EXPECT_NEAR(*tl->labelTime("mark"), 0.5 + 1 - 0.8333, 1e-12);
    EXPECT_NEAR(tl->duration(), 1.6667, 1e-12);
    // Added last but starting first: children are kept by start time, not by order of insertion.
    EXPECT_EQ(tl->children().front(), fade);

    tl->play();
    framesUntil(3000, 10);
    // The entry is due at 166.7 ms, so the first 10 ms frame to reach it is 170.
    EXPECT_EQ(log, (std::vector<std::string>{"fade@10", "entry@170"}));
    EXPECT_DOUBLE_EQ(card.x, 100);
}

TEST_F(TimelineTest, NestedTimelineHooksAndAutoRemoval) {
    Box box, other;
    auto outer = Timeline::create({.autoRemoveChildren = true, .onComplete = note("outer done")});
    // The start hook runs before the first piece reads its start values.
    auto inner = Timeline::create({.onStart =
                                       [&] {
                                           note("inner start")();
                                           box.x = -50;
                                       },
                                   .onComplete = note("inner done")});
    inner->add(Tween::to(&box, 0.5, {{"x", 100}}, {.ease = Ease::linear, .onStart = note("piece")}));
    inner->call(note("inner call"));
    outer->add(inner, 0.2);
    outer->add(Tween::to(&other, 1.0, {{"x", 100}}, {.ease = Ease::linear}));
    // The inner timeline runs from 0.2 to 0.7, and the second tween follows it for one second.
    EXPECT_NEAR(outer->duration(), 1.7, 1e-12);

    frame(100);
    EXPECT_TRUE(log.empty());
    frame(300);
    EXPECT_EQ(log, (std::vector<std::string>{"inner start@300", "piece@300"}));
    // The inner timeline is 0.1 s into a 0.5 s linear tween from -50 to 100: -50 + 150 * 0.2 =
    // -20. Had the tween read its start value before the hook ran, x would be 20.
    EXPECT_DOUBLE_EQ(box.x, -20);
    frame(700);
    EXPECT_DOUBLE_EQ(box.x, 100);
    EXPECT_EQ(outer->children().size(), 1u);  // the finished inner timeline left
    EXPECT_EQ(inner->timeline(), nullptr);
    frame(1200);
    EXPECT_DOUBLE_EQ(other.x, 50);
    frame(1700);
    // At 700 the call at the very end of the inner timeline runs before that timeline's completion
    // hook.
    EXPECT_EQ(log, (std::vector<std::string>{"inner start@300", "piece@300", "inner call@700",
                                             "inner done@700", "outer done@1700"}));
    EXPECT_TRUE(outer->children().empty());
}

TEST_F(TimelineTest, StaggeredInsertsAndRelativeFromTweens) {
    Box boxes[3];
    const std::vector<rt::TweenTarget> targets{&boxes[0], &boxes[1], &boxes[2]};
    auto froms = Tween::staggerFrom(targets, 1.0, {{"x", rt::by(100)}}, {.ease = Ease::linear}, 0.2);
    for (const Box& b : boxes) EXPECT_DOUBLE_EQ(b.x, 100);  // at their start places at once
    auto tl = Timeline::create();
    tl->addLabel("start", 0);
    for (const auto& f : froms) tl->add(f, "start");  // each keeps its own stagger
    EXPECT_NEAR(froms[2]->startTime(), 0.4, 1e-12);
    frame(200);
    // The first box is 0.2 s into its way from 100 back to 0. The second is just starting, so it
    // still stands at 100.
    EXPECT_DOUBLE_EQ(boxes[0].x, 80);
    EXPECT_DOUBLE_EQ(boxes[1].x, 100);
    frame(1400);
    for (const Box& b : boxes) EXPECT_DOUBLE_EQ(b.x, 0);

    // A staggered insert of ten pieces, 0.08 s apart, after what is there.
    std::vector<std::shared_ptr<Timeline>> cards;
    for (int k = 0; k < 10; ++k) {
        cards.push_back(Timeline::create());
        // An empty call at 1.3 gives the card its length without any tween.
        cards.back()->call([] {}, 1.3);
    }
    auto reveal = Timeline::create({.paused = true});
    reveal->call([] {}, 0.1);
    reveal->add(cards, TimelinePosition::end(), 0.08);
    // The end is taken once for the whole group, so card k starts at 0.1 + 0.08 * k and the last
    // at 0.82. Taking it anew for each card would line them up one after another.
    EXPECT_NEAR(cards[9]->startTime(), 0.1 + 0.72, 1e-12);
    EXPECT_NEAR(reveal->duration(), 0.1 + 0.72 + 1.3, 1e-12);
}

TEST_F(TimelineTest, EmptyTimelineNeverCompletesAndSelfClearingSteps) {
    int emptyDone = 0;
    auto empty = Timeline::create({.onComplete = [&] { ++emptyDone; }});
    framesUntil(2000);
    EXPECT_EQ(emptyDone, 0);
    // Killed so that it cannot be among the root's children in the last check.
    empty->kill();

    // Like a battle step loop: each step's completion clears and kills its
    // timeline and lays out the next one, in the same frame.
    Box box;
    std::shared_ptr<Timeline> step;
    std::function<void(int)> layOut = [&](int n) {
        // The step number is captured by value because the hook runs after layOut has returned.
        // The other captures are references to locals that live until the test ends.
        step = Timeline::create({.autoRemoveChildren = true, .onComplete = [&, n] {
                                     note("step " + std::to_string(n))();
                                     // The old step must be cleared and killed before layOut runs,
                                     // because layOut points the same variable at the next
                                     // timeline.
                                     step->clear();
                                     step->kill();
                                     if (n < 3) layOut(n + 1);
                                 }});
        step->add(Tween::to(&box, 0.5, {{"x", n}}));
        step->call([] {}, TimelinePosition::end(0.2));
    };
    layOut(1);
    framesUntil(5000, 100);
    // The clock stands at 2000 and each step lasts 0.5 + 0.2 s. Each new step starts from the
    // frame that ended the one before, so the times are 700 ms apart.
    EXPECT_EQ(log, (std::vector<std::string>{"step 1@2700", "step 2@3400", "step 3@4100"}));
    EXPECT_DOUBLE_EQ(box.x, 3);
    EXPECT_TRUE(engine().root().children().empty());
}

TEST_F(TimelineTest, MisuseIsRefused) {
    auto outer = Timeline::create();
    auto inner = Timeline::create();
    outer->add(inner);
    // The outer timeline already holds the inner one, so this would make a cycle.
    EXPECT_THROW(inner->add(outer), std::invalid_argument);
    EXPECT_THROW(outer->add(outer), std::invalid_argument);
    EXPECT_THROW(outer->add(nullptr), std::invalid_argument);
    Box box;
    auto killed = Tween::to(&box, 1, {{"x", 1}});
    killed->kill();
    // Adding a killed tween is no error, unlike the cases above; it is ignored and the child count
    // stays at one.
    outer->add(killed);
    EXPECT_EQ(outer->children().size(), 1u);
}

}  // namespace
