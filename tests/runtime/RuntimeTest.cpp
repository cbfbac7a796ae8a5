/*
 * Drives Runtime instances by hand on a virtual clock and checks the order of work in a frame, the
 * clock arithmetic, which instance is current, and what happens when hooks or listeners change or
 * throw in mid-frame. Several tests share one pattern: callbacks append to a log, the test runs
 * one or more frames, and the whole log is compared, so a missing, extra or misplaced call fails
 * alike. The free functions rt::getTimer() and rt::epochMillis() take no runtime and follow the
 * current one, so they depend on which instance is alive.
 */
#include "runtime/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"

namespace {

using rt::Event;
using rt::FramePhase;

// The rectangle starts at the sprite's own origin, so a button added to the stage without being
// moved covers (0,0) to (w,h). The pointer positions used below, (10,10) and (5,5), therefore hit
// the 100 x 100 and 50 x 50 buttons.
std::shared_ptr<rt::Sprite> filledSprite(double w, double h) {
    auto s = std::make_shared<rt::Sprite>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

TEST(Runtime, FrameRunsPollInputTimersClipsEnterFrameInOrder) {
    rt::Runtime runtime;
    std::vector<std::string> log;
    auto button = runtime.stage().addChild(filledSprite(100, 100));
    auto clip = runtime.stage().addChild(std::make_shared<rt::MovieClip>());
    clip->setTotalFrames(3);
    clip->play();

    // Timers is registered before Poll on purpose: the log must still begin with "poll", so the
    // phase decides the order, not the registration.
    runtime.addFrameHook(FramePhase::Timers, [&](std::int64_t) { log.push_back("timers"); });
    runtime.addFrameHook(FramePhase::Poll, [&](std::int64_t) { log.push_back("poll"); });
    button->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](Event&) { log.push_back("down"); });
    // The text takes currentFrame() at the moment of the event, so "clip at 2" shows that the clip
    // had already moved on from frame 1 when ENTER_FRAME went out.
    runtime.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) {
        log.push_back("enterFrame clip at " + std::to_string(clip->currentFrame()));
    });

    runtime.pointerDown(10, 10);
    EXPECT_TRUE(log.empty());  // input waits for the frame
    runtime.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"poll", "down", "timers", "enterFrame clip at 2"}));
}

TEST(Runtime, VirtualClockMovesOnlyWhenTold) {
    rt::Runtime runtime;
    runtime.stage().setFrameRate(24);
    EXPECT_EQ(rt::getTimer(), 0);
    std::vector<std::int64_t> seen;
    runtime.addFrameHook(FramePhase::Timers, [&](std::int64_t now) { seen.push_back(now); });
    // A frame at 24 fps lasts 41.67 ms. The first hook sees 41, the truncated time, but 24 frames
    // end at exactly 1000: the fraction is carried along, where 24 x 41 would give 984.
    runtime.runFrames(24);
    EXPECT_EQ(runtime.now(), 1000);
    EXPECT_EQ(rt::getTimer(), 1000);
    EXPECT_EQ(seen.front(), 41);
    // advance() moves the clock without running a frame, so the hook count stays at 24.
    runtime.advance(5);
    EXPECT_EQ(seen.size(), 24u);
    EXPECT_EQ(rt::getTimer(), 1005);
    // frame() is the opposite: it runs the hooks at the present time, 1005, and leaves the clock
    // alone. Only runFrames() does both.
    runtime.frame();
    EXPECT_EQ(seen.back(), 1005);

    runtime.stage().setFrameRate(30);  // applies to the next frame at once
    // Three frames at 30 fps add 100 ms to 1005. Steps cut to 33 ms would end at 1104.
    runtime.runFrames(3);
    EXPECT_EQ(runtime.now(), 1105);
}

TEST(Runtime, EpochMillisFollowTheVirtualClockFromItsStart) {
    rt::RuntimeOptions options;
    options.virtualEpochStartMs = 1'700'000'000'000;
    rt::Runtime runtime(options);
    EXPECT_EQ(rt::epochMillis(), 1'700'000'000'000);
    // Epoch time is the configured start plus the virtual clock, which is why an exact value can
    // be expected here.
    runtime.advance(1500);
    EXPECT_EQ(rt::epochMillis(), 1'700'000'001'500);
    EXPECT_EQ(runtime.epochNow(), rt::epochMillis());
}

TEST(Runtime, CurrentIsTheLiveInstance) {
    // This also requires that no Runtime is still alive when the test begins.
    EXPECT_EQ(rt::Runtime::current(), nullptr);
    {
        rt::Runtime outer;
        EXPECT_EQ(rt::Runtime::current(), &outer);
        {
            rt::Runtime inner;
            EXPECT_EQ(rt::Runtime::current(), &inner);
        }
        EXPECT_EQ(rt::Runtime::current(), &outer);
    }
    EXPECT_EQ(rt::Runtime::current(), nullptr);
    // Without a live runtime getTimer() answers 0 instead of failing.
    EXPECT_EQ(rt::getTimer(), 0);
}

// Runtimes created a, b, c (clocks at 100, 200 and 300 ms) and destroyed in
// every order: the current one is always the latest created that is still
// alive, and getTimer() reads its clock (under ASan a stale pointer shows).
TEST(Runtime, CurrentIsTheLatestLiveInstanceWhateverTheDestructionOrder) {
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                                  {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::Message() << "destroyed " << order[0] << order[1] << order[2]);
        std::vector<std::unique_ptr<rt::Runtime>> runtimes;
        for (int i = 0; i < 3; ++i) {
            runtimes.push_back(std::make_unique<rt::Runtime>());
            runtimes.back()->advance(100.0 * (i + 1));
        }
        for (int gone : order) {
            // The slot is emptied, not erased, so the numbers in the order stay valid indices and
            // the vector stays in order of creation.
            runtimes[gone].reset();
            rt::Runtime* latest = nullptr;
            // The last slot still filled is the latest created. For the order 2, 0, 1 that is b
            // after the first step, still b after a goes, then none, with timers of 200, 200 and
            // 0.
            for (const auto& r : runtimes)
                if (r) latest = r.get();
            EXPECT_EQ(rt::Runtime::current(), latest);
            EXPECT_EQ(rt::getTimer(), latest ? latest->now() : 0);
        }
    }
}

TEST(Runtime, AHookMayRemoveItselfAndOthersFromInsideTheFrame) {
    rt::Runtime runtime;
    std::vector<std::string> log;
    rt::Runtime::HookId self = 0, poll = 0;
    // The closure needs its own id, which exists only once addFrameHook() has returned. Capturing
    // self by reference works because no frame runs before the assignment.
    self = runtime.addFrameHook(FramePhase::Timers, [&](std::int64_t) {
        log.push_back("once");
        EXPECT_TRUE(runtime.removeFrameHook(self));
        // The first removal takes effect at once, even for the hook being run, so the same id is
        // already unknown here.
        EXPECT_FALSE(runtime.removeFrameHook(self));
        // The closure is still running: it must stay alive to its end.
        log.push_back("still here");
    });
    runtime.addFrameHook(FramePhase::Timers, [&](std::int64_t) { log.push_back("after"); });
    poll = runtime.addFrameHook(FramePhase::Poll, [&](std::int64_t) { log.push_back("poll"); });
    // Two frames are needed to see the removal: "once" and "still here" appear in the first only,
    // while "after" is not skipped in either.
    runtime.runFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"poll", "once", "still here", "after", "poll", "after"}));
    EXPECT_TRUE(runtime.removeFrameHook(poll));  // outside a frame
    log.clear();
    runtime.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

TEST(Runtime, HooksAddedOrRemovedDuringAFrame) {
    rt::Runtime runtime;
    std::vector<std::string> log;
    rt::Runtime::HookId second = 0;
    // One hook changes the list it is being called from: "second" is dropped before its turn, and
    // "late", though added to the phase now running, is not called in this frame.
    runtime.addFrameHook(FramePhase::Timers, [&](std::int64_t) {
        log.push_back("first");
        runtime.removeFrameHook(second);
        runtime.addFrameHook(FramePhase::Timers, [&](std::int64_t) { log.push_back("late"); });
    });
    second = runtime.addFrameHook(FramePhase::Timers, [&](std::int64_t) { log.push_back("second"); });
    runtime.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    // False confirms that the removal made inside the frame was final.
    EXPECT_FALSE(runtime.removeFrameHook(second));
}

TEST(Runtime, ExceptionsAreCaughtAtEachBoundaryAndTheLoopGoesOn) {
    rt::Runtime runtime;
    std::vector<std::string> errors, log;
    // The sink receives what the runtime catches, in the order of the frame: the poll hook, the
    // click, then the enterFrame listener.
    runtime.setErrorSink([&](const std::string& m) { errors.push_back(m); });
    runtime.addFrameHook(FramePhase::Poll, [](std::int64_t) { throw std::runtime_error("poll broke"); });
    runtime.addFrameHook(FramePhase::Timers, [&](std::int64_t) { log.push_back("timers"); });
    // Neither sprite is put on the stage: ENTER_FRAME reaches objects that listen for it, whether
    // displayed or not.
    auto a = std::make_shared<rt::Sprite>();
    auto b = std::make_shared<rt::Sprite>();
    a->addEventListener(Event::ENTER_FRAME, [](Event&) { throw std::logic_error("a broke"); });
    b->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("b"); });
    auto button = runtime.stage().addChild(filledSprite(50, 50));
    button->addEventListener(rt::MouseEvent::MOUSE_DOWN,
                             [](Event&) { throw std::runtime_error("click broke"); });
    runtime.pointerDown(5, 5);
    runtime.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"timers", "b"}));
    // An ASSERT, because the lines below index the vector.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("poll broke"), std::string::npos);
    EXPECT_NE(errors[1].find("click broke"), std::string::npos);
    EXPECT_NE(errors[2].find("a broke"), std::string::npos);
}

TEST(Runtime, EnterFrameReachesListenersInInstallationOrderSafelyAgainstRemoval) {
    rt::Runtime runtime;
    std::vector<std::string> log;
    auto a = std::make_shared<rt::Sprite>();
    auto b = std::make_shared<rt::Sprite>();
    auto c = std::make_shared<rt::Sprite>();
    // Filled in only after the listener on a is installed, so that listener captures it by
    // reference and reads it during the frame.
    rt::ListenerKey bKey;
    c->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("c"); });
    a->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        log.push_back("a");
        b->removeEventListener(Event::ENTER_FRAME, bKey);
    });
    bKey = b->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("b"); });
    runtime.frame();
    // The sprites are created as a, b, c but listen as c, a, b, and the log follows the latter.
    // The "b" is missing because a removed that listener before its turn.
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a"}));

    // An object whose last owner lets go during the broadcast is not visited.
    log.clear();
    a->addEventListener(Event::ENTER_FRAME, [&](Event&) { c.reset(); });
    c->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("c2"); });
    runtime.frame();
    // "c2" comes before "a" although it was added last: listeners are grouped by object, and the
    // objects keep their places.
    EXPECT_EQ(log, (std::vector<std::string>{"c", "c2", "a"}));
}

TEST(Runtime, ActivateAndDeactivateReachListeners) {
    rt::Runtime runtime;
    std::vector<std::string> log;
    runtime.stage().addEventListener(Event::DEACTIVATE, [&](Event&) { log.push_back("deactivate"); });
    runtime.stage().addEventListener(Event::ACTIVATE, [&](Event&) { log.push_back("activate"); });
    // This first call yields an event, so a runtime starts out active.
    runtime.setActive(false);
    runtime.setActive(false);  // no change, no event
    runtime.setActive(true);
    // Both changes were made before a single frame, and both are still reported: they don't cancel
    // out.
    runtime.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate"}));
}

}  // namespace
