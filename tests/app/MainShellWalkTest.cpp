#include "MainShellWalk.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Event.h"
#include "runtime/MouseEvent.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"

namespace {

using Step = MainShellWalk::Step;
using K = Step::Kind;

// A walk on a virtual-clock runtime whose wall clock and replies under way the
// test sets; the screen "x" shows while `shown` is set.
class MainShellWalkTest : public ::testing::Test {
protected:
    void start(std::vector<Step> steps) {
        MainShellWalk::Client client;
        client.wallSeconds = [this] { return wall; };
        client.pendingReplies = [this] { return pending; };
        if (settled) {
            client.settle = [this] { return std::exchange(settled, MainShellWalk::Settled{}).value(); };
            client.note = [this](const std::string& line) { notes.push_back(line); };
        }
        walk = std::make_unique<MainShellWalk>(
            runtime, [this](const std::string& name) { return shown && name == "x" ? screen : nullptr; },
            std::move(steps), std::string(), false, nullptr, std::move(client));
    }
    // One frame of the walk, after which the wall clock has moved on by `seconds`.
    void frame(double seconds) {
        runtime.runFrames(1);
        walk->afterFrame();
        wall += seconds;
    }
    // Frames of `seconds` each until the walk ends or `most` have run; the frames run.
    int framesUntilDone(double seconds, int most) {
        int n = 0;
        while (!walk->finished() && n < most) {
            frame(seconds);
            ++n;
        }
        return n;
    }

    rt::Runtime runtime{rt::RuntimeOptions{640, 960, 640, 960, false}};
    std::shared_ptr<rt::Sprite> screen = std::make_shared<rt::Sprite>();
    bool shown = false;
    double wall = 1000;
    std::vector<std::string> pending;
    // What the client's settling closes once; none: the walk has no settling.
    std::optional<MainShellWalk::Settled> settled;
    std::vector<std::string> notes;
    std::unique_ptr<MainShellWalk> walk;
};

// What the end of the walk leaves is closed and named; an error dialog among
// it (a network alert, a refusal where the walk took a success) fails the walk.
TEST_F(MainShellWalkTest, WhatTheLastStepLeftIsNamedAndAnErrorDialogFailsTheWalk) {
    struct Case {
        const char* what;
        MainShellWalk::Settled settled;
        std::vector<std::string> notes;
        std::string failure;
    };
    const Case cases[] = {
        {"nothing left", {}, {}, ""},
        {"a popup closed",
         {"a popup window", {"the window view::VipWindow"}, ""},
         {"after the login road, closed the window view::VipWindow"},
         ""},
        {"an error dialog closed",
         {"a dialog", {"the dialog \"网络错误\""}, "\"网络错误\""},
         {"after the login road, closed the dialog \"网络错误\""},
         "the login road ended on an error dialog: \"网络错误\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settled = c.settled;
        notes.clear();
        shown = true;
        start({{K::WaitShown, "the screen", "x", 0}});
        framesUntilDone(0.01, 1000);
        EXPECT_TRUE(walk->finished());
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(walk->failure(), c.failure);
    }
}

TEST_F(MainShellWalkTest, AScreenWaitFailsOnTheWallClockButNotBeforeItsFrames) {
    struct Case {
        const char* what;
        double secondsPerFrame;
        int frames;  // the step's own frames, 0 for the default
        int failsAfter;
    };
    const Case cases[] = {
        // Fast frames (no pictures): 300 frames pass in 3 s, the wait goes on to 30 s.
        {"fast frames", 0.01, 0, 3001},
        // Slow frames (a loaded machine): 30 s pass in 31 frames, the wait
        // still gives the simulated clock its 300 frames.
        {"slow frames", 1.0, 0, 301},
        // A battle's screen: its own frames first.
        {"a step's own frames", 1.0, 1500, 1501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start({{K::WaitShown, "the screen", "x", c.frames}});
        const int ran = framesUntilDone(c.secondsPerFrame, 100000);
        EXPECT_NEAR(ran, c.failsAfter, 2);
        EXPECT_EQ(walk->failure(), "walk step \"the screen\": x not shown in 30 s");
    }
}

TEST_F(MainShellWalkTest, AScreenWaitFirstWaitsForTheRepliesUnderWay) {
    start({{K::WaitShown, "the chests", "x", 0}});
    // A slow reply: 50 s with slow frames, more than the screen's own 30 s.
    pending = {"GetUserInitHandler"};
    framesUntilDone(1.0, 50);
    EXPECT_FALSE(walk->finished());
    // In: the screen's wait starts now, and the screen comes.
    pending.clear();
    framesUntilDone(1.0, 20);
    EXPECT_FALSE(walk->finished());
    shown = true;
    frame(1.0);
    EXPECT_TRUE(walk->finished());
    EXPECT_EQ(walk->failure(), "");

    // A reply that never comes: the failure names the step and the request.
    shown = false;
    start({{K::WaitShown, "the chests", "x", 0}});
    pending = {"GetServerNoticeHandler", "http://127.0.0.1/channel/login"};
    const int ran = framesUntilDone(0.5, 1000);
    EXPECT_NEAR(ran, 121, 2);
    EXPECT_EQ(walk->failure(),
              "walk step \"the chests\": no reply in 60 s to GetServerNoticeHandler, "
              "http://127.0.0.1/channel/login");
}

TEST_F(MainShellWalkTest, APressWithoutItsTargetWaitsForTheRepliesUnderWay) {
    start({{K::Tap, "open the chests", "mc_baibaoxiang", 0}});
    pending = {"ItemBuyHandler"};
    framesUntilDone(1.0, 40);
    EXPECT_FALSE(walk->finished());
    pending.clear();
    frame(1.0);
    EXPECT_EQ(walk->failure(), "walk step \"open the chests\": no mc_baibaoxiang on the stage");

    // A target already there is pressed at once, replies or not (a carousel
    // would move it on), and released.
    screen->setName("mc_baibaoxiang");
    screen->graphics().beginFill(0xffffff);
    screen->graphics().drawRect(0, 0, 100, 100);
    runtime.stage().addChild(screen);
    start({{K::Tap, "open the chests", "mc_baibaoxiang", 0}});
    int downs = 0;
    screen->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&downs](rt::Event&) { ++downs; });
    pending = {"ItemBuyHandler"};
    frame(0.03);
    frame(0.03);  // the press reaches the stage with the next frame
    EXPECT_EQ(downs, 1);
    pending.clear();
    framesUntilDone(0.03, 10);
    EXPECT_TRUE(walk->finished());
    EXPECT_EQ(walk->failure(), "");
}

}  // namespace
