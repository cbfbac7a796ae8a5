// The login queue: the countdown and the players ahead from the reported
// figures, the refreshes every 10 s and every second once overdue, a restart
// on the same window, stop and resume, and an end that leaves nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "LoginScreensFixture.h"
#include "global/ApplicationInfoDesc.h"
#include "login/LoginDebugCommands.h"
#include "login/PaiduiControl.h"
#include "login/PaiduiWindow.h"
#include "runtime/DeviceInfo.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/TAbDebug.h"
#include "ui/WaitLayer.h"

namespace {

using login::PaiduiControl;

// Drives the queue through its public calls on the fixture's virtual clock and checks the window
// texts, the refresh signal and the wait layer. Time moves only through seconds(), so a wait of
// two hours costs no real time.
class PaiduiControlTest : public LoginScreensTest {
protected:
    // Whole seconds on the virtual clock, a frame at each, so that every
    // tick of the queue's timer reads an exact second.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) {
            runtime->advance(1000);
            runtime->frame();
        }
    }
    // The refreshes raised from here on, by the seconds since the start.
    void countRefreshes() {
        // The start is read here, so the recorded seconds agree with the countdown only when this
        // is called straight after setTimeAndNum, with no time in between.
        const std::int64_t start = runtime->now();
        PaiduiControl::getInstance().fresh_SN.add(
            [this, start] { refreshes.push_back(static_cast<int>((runtime->now() - start) / 1000)); });
    }
    static int windowsOnTheLayer() {
        int n = 0;
        // The layer may hold other children, so the cast picks out queue windows instead of
        // trusting the plain child count.
        const auto& layer = ui::LayerController::instance().waitLayer();
        for (int i = 0; i < layer->numChildren(); ++i)
            if (dynamic_cast<login::PaiduiWindow*>(layer->getChildAt(i).get())) ++n;
        return n;
    }
    static std::string shown(const std::shared_ptr<ui::FontField>& field) { return field->text(); }

    std::vector<int> refreshes;
};

TEST_F(PaiduiControlTest, TheCountFallsLinearlyNeverBelowOneAndTheTimeReadsAsHoursOrMinutes) {
    struct Case {
        const char* label;
        int wait;
        int ahead;
        int after;  // seconds
        const char* count;
        const char* time;
    };
    // The count is the players ahead scaled by the time left: 30 ahead with 45 of 90 s left gives
    // 15, and with 1 s left gives 0.33, raised to 1. In the long wait 3570 of 7200 s are left, so
    // 5 becomes 2.48 and shows 2. From an hour up the time reads hours:minutes (7200 s is 02:00),
    // below it minutes:seconds (3570 s is 59:30).
    for (const Case& c :
         {Case{"at the start", 90, 30, 0, "30", "01:30"}, Case{"half way", 90, 30, 45, "15", "00:45"},
          Case{"near the end", 90, 30, 89, "1", "00:01"}, Case{"two hours", 7200, 5, 0, "5", "02:00"},
          Case{"under an hour", 7200, 5, 3630, "2", "59:30"},
          Case{"no wait, no one ahead", 0, 0, 0, "1", "00:01"}}) {
        PaiduiControl::getInstance().setTimeAndNum("一区", c.wait, c.ahead);
        // With 0 seconds no frame runs at all, so the first texts have to be set by setTimeAndNum
        // itself and not by the first tick.
        seconds(c.after);
        const auto& window = *PaiduiControl::getInstance().window();
        EXPECT_EQ(shown(window.paidui()), c.count) << c.label;
        EXPECT_EQ(shown(window.time()), c.time) << c.label;
        EXPECT_EQ(shown(window.serverFull()), "一区爆满") << c.label;
        // Ending the queue gives the next case a new instance; without it the next setTimeAndNum
        // would restart the countdown on the same window.
        PaiduiControl::getInstance().destory();
    }
}

TEST_F(PaiduiControlTest, RefreshesComeAfterMoreThanTenSecondsThenEverySecondOnceOverdue) {
    PaiduiControl::getInstance().setTimeAndNum("一区", 30, 6);
    countRefreshes();
    seconds(34);
    // 11 and 22 s: more than 10 s after the last; 33 s would be one too, but
    // from 31 s on the countdown is over and every tick refreshes.
    EXPECT_EQ(refreshes, (std::vector<int>{11, 22, 31, 32, 33, 34}));
    EXPECT_EQ(shown(PaiduiControl::getInstance().window()->time()), "00:00");  // frozen since 30 s
    // Nothing is left of the wait, so 6 ahead scales to 0 and the lower bound shows 1.
    EXPECT_EQ(shown(PaiduiControl::getInstance().window()->paidui()), "1");

    // Both halves record into the same vector, so the first half's seconds are dropped. The
    // listener went with the destroyed queue and is added again below.
    refreshes.clear();
    PaiduiControl::getInstance().destory();
    PaiduiControl::getInstance().setTimeAndNum("一区", 0, 0);  // a wait of 0 counts 1 s
    countRefreshes();
    seconds(3);
    // The tick at 1 s only reaches the end of the countdown. Overdue starts after it, as with the
    // 30 s wait above, where 30 is missing and 31 is present.
    EXPECT_EQ(refreshes, (std::vector<int>{2, 3}));
}

TEST_F(PaiduiControlTest, ANewFullReplyRestartsTheCountdownOnTheSameWindow) {
    auto& queue = PaiduiControl::getInstance();
    queue.setTimeAndNum("一区", 20, 4);
    // A held copy of the pointer keeps the window alive, so the later equality means the same
    // object and not a new one at a reused address.
    const auto window = queue.window();
    seconds(25);  // overdue
    // The old countdown of 20 s ran out 5 s ago. The restart must drop that overdue state as well
    // as the texts: 100 s reads 01:40.
    queue.setTimeAndNum("二区", 100, 50);
    EXPECT_EQ(queue.window(), window);
    EXPECT_EQ(windowsOnTheLayer(), 1);
    EXPECT_EQ(shown(window->paidui()), "50");
    EXPECT_EQ(shown(window->time()), "01:40");
    EXPECT_EQ(shown(window->serverFull()), "二区爆满");
}

TEST_F(PaiduiControlTest, StopHidesAndHaltsResumeGoesOnAndTheEndLeavesNothing) {
    auto& queue = PaiduiControl::getInstance();
    queue.setTimeAndNum("一区", 60, 12);
    countRefreshes();
    queue.stop();
    EXPECT_EQ(windowsOnTheLayer(), 0);
    // A running queue would have refreshed at 11 s, so 15 s is long enough to show that the halt
    // works.
    seconds(15);
    EXPECT_TRUE(refreshes.empty());
    // The window is off the layer but still owned by the queue, and its text stands where stop
    // left it.
    EXPECT_EQ(shown(queue.window()->time()), "01:00");
    queue.resume();
    EXPECT_EQ(windowsOnTheLayer(), 1);
    seconds(1);
    // More than 10 s have gone by since the start, so the first tick after resume refreshes at
    // once.
    EXPECT_EQ(refreshes, std::vector<int>{16});  // the 15 s since the start passed while stopped
    // The time left comes from the clock and not from counted ticks: 60 - 16 = 44, although only
    // one tick ran.
    EXPECT_EQ(shown(queue.window()->time()), "00:44");

    // The count is compared as a difference, so that the end is seen to take away the queue's
    // window and no other child of the layer.
    const int before = ui::LayerController::instance().waitLayer()->numChildren();
    queue.destory();
    // This has to be asked before getInstance is called again, since that call makes a new queue.
    EXPECT_FALSE(PaiduiControl::isActive());
    EXPECT_EQ(windowsOnTheLayer(), 0);
    EXPECT_EQ(ui::LayerController::instance().waitLayer()->numChildren(), before - 1);
    seconds(20);
    // The one entry is the 16 from above; 20 s more would have added others if the timer had
    // outlived the queue.
    EXPECT_EQ(refreshes.size(), 1u);
    auto& fresh = PaiduiControl::getInstance();
    EXPECT_FALSE(fresh.window());
    EXPECT_EQ(fresh.fresh_SN.numListeners(), 0u);
    fresh.resume();  // no timer: nothing
    EXPECT_FALSE(fresh.running());
    EXPECT_EQ(windowsOnTheLayer(), 0);
}

TEST_F(PaiduiControlTest, TheBackdropDarkensTheWholeCanvasAndTakesTouches) {
    PaiduiControl::getInstance().setTimeAndNum("一区", 10, 1);
    const auto& window = *PaiduiControl::getInstance().window();
    const auto& backdrop = window.getChildAt(0);
    EXPECT_DOUBLE_EQ(backdrop->width(), 640);
    EXPECT_DOUBLE_EQ(backdrop->height(), 960);
    // The point lies 5 from the left edge and 5 from the bottom of the 960 high canvas, where a
    // backdrop sized to the queue panel would miss it.
    EXPECT_TRUE(backdrop->hitTestPoint(5, 955, true));
}

}  // namespace

namespace {

TEST_F(PaiduiControlTest, TheConsolesPaiduiCommandQueuesForTheTestServer) {
    if (!ui::TAbDebug::buildAllowsConsole()) GTEST_SKIP() << "a build without the console";
    ui::TAbDebug::reset();
    // The temporary stream closes at the end of this statement, so the descriptor is on disk
    // before the two resets drop values read earlier.
    std::ofstream(data.path / "assets" / "application.xml")
        << "<application><id>com.vossa.client.debug</id><versionNumber>1.0.0</versionNumber></application>";
    rt::DeviceInfo::reset();
    global::ApplicationInfoDesc::reset();
    login::installLoginDebugCommands();
    ui::TAbDebug::setStage(runtime->stage());
    // A frame follows each input so that it is handled before the next arrives: the key that
    // brings up the console, then the command text, then ENTER to run it.
    runtime->keyDown(rt::Keyboard::TAB);
    frames(1);
    runtime->textInput("paidui 90 30");
    frames(1);
    runtime->keyDown(rt::Keyboard::ENTER);
    frames(1);
    ASSERT_TRUE(PaiduiControl::isActive());
    const auto& window = *PaiduiControl::getInstance().window();
    EXPECT_EQ(window.serverFull()->text(), "测试服务器爆满");
    // The command takes the wait first and the players ahead second, so 30 is the count and 90 the
    // seconds.
    EXPECT_EQ(window.paidui()->text(), "30");
    // The console and the descriptor values are process-wide, so they are dropped here before
    // another test can meet them.
    ui::TAbDebug::reset();
    global::ApplicationInfoDesc::reset();
    rt::DeviceInfo::reset();
}

}  // namespace
