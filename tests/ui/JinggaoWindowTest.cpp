// The alert: the order of callback, tutorial click, event and close; windows
// opened from an answer; the current alert across several alerts; the outside
// listeners its destruction removes.
#include "ui/JinggaoWindow.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/QorEvent.h"
#include "global/PlayerGuideManager.h"
#include "runtime/Stage.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/RootWindow.h"
#include "ui/WindowLayer.h"
#include "ui/WindowManager.h"
#include "ui/support/UiFixture.h"
#include "ui/support/Windows.h"

namespace {

using Lines = std::vector<std::string>;
using ui::JinggaoWindow;
using ui::WindowManager;

// Stage points for the taps: x = 210 answers ok and x = 430 answers cancel, with both buttons on
// the row at y = 580.
constexpr double kOkX = 210, kCancelX = 430, kButtonY = 580;

// Builds the layer stack for each test and writes callbacks, tutorial clicks and alert events into
// one log, so that a single comparison checks both what happened and in which order.
class JinggaoWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        buildStack();
        // The guide manager is reached through a singleton, and a test below writes its
        // _tutorialComplete. Resetting it here and in TearDown keeps that value from leaking into
        // another test.
        global::PlayerGuideManager::reset();
        runtime->stage().addEventListener(core::QorEvent::BUTTON_CLICK, [this](rt::Event& e) {
            // The pointer form of any_cast gives null for a payload of another type instead of
            // throwing, so clicks that carry something else are skipped.
            const auto* name = std::any_cast<std::string>(&e.data);
            if (name && *name == "btn_queding") log.push_back("tutorial click");
        });
    }
    void TearDown() override {
        global::PlayerGuideManager::reset();
        UiTest::TearDown();
    }
    // A frame runs after the press and another after the release, so the checks after a tap see
    // the state once both have been processed.
    void tap(double x, double y) {
        runtime->pointerDown(x, y);
        frames(1);
        runtime->pointerUp(x, y);
        frames(1);
    }
    // Makes a callback that logs its name, its arguments and whether the alert is still on the
    // stage: note("ok") called with a and b gives "ok a b (shown)". The alert member is read when
    // the callback runs, because openAlert assigns it after the callback was made. Arguments must
    // hold std::string, otherwise any_cast throws.
    JinggaoWindow::Callback note(const std::string& what) {
        return [this, what](const JinggaoWindow::Args& args) {
            std::string line = what;
            for (const std::any& a : args) line += " " + std::any_cast<std::string>(a);
            line += alert && alert->stage() ? " (shown)" : " (gone)";
            log.push_back(line);
        };
    }
    // Stores the alert in the member before opening it, so that callbacks can look at it while
    // they run. A second call replaces the fixture's reference to the previous alert.
    std::shared_ptr<JinggaoWindow> openAlert(JinggaoWindow::Data data) {
        alert = std::make_shared<JinggaoWindow>(JinggaoWindow::params(std::move(data)));
        alert->addEventListener(core::QorEvent::ALERT_OK, [this](rt::Event&) { log.push_back("alert ok"); });
        alert->addEventListener(core::QorEvent::ALERT_CANCEL,
                                [this](rt::Event&) { log.push_back("alert cancel"); });
        alert->open();
        return alert;
    }

    // The alert last made by openAlert. It is null before the first call and after a test resets
    // it, and note reports both as "(gone)".
    std::shared_ptr<JinggaoWindow> alert;
    Lines log;
};

TEST_F(JinggaoWindowTest, OkRunsTheCallbackThenTheTutorialClickThenTheEventThenCloses) {
    struct Case {
        bool tutorialComplete;
        Lines log;
    };
    const Case cases[] = {
        {false, {"ok a b (shown)", "tutorial click", "alert ok"}},
        {true, {"ok a b (shown)", "alert ok"}},
    };
    // The log starts empty in each round, and the flag is set before the tap because it decides
    // whether the tutorial click is sent.
    for (const Case& c : cases) {
        log.clear();
        global::PlayerGuideManager::getInstance()._tutorialComplete = c.tutorialComplete;
        // The fields are the message, the ok callback with its arguments, then the cancel callback
        // with its arguments.
        openAlert({"卖出这张卡？", note("ok"), {std::string("a"), std::string("b")}, note("cancel"), {}});
        EXPECT_EQ(alert->descField()->text(), "卖出这张卡？");
        tap(kOkX, kButtonY);
        // The "(shown)" in the first entry proves that the callback ran while the alert was on the
        // stage, so closing comes after it.
        EXPECT_EQ(log, c.log) << c.tutorialComplete;
        EXPECT_TRUE(alert->closed());
        EXPECT_EQ(alert->stage(), nullptr);
    }
    EXPECT_EQ(sounds(), (Lines{"open", "close", "open", "close"}));  // no bar status: the sounds play
}

// The flag is untouched here, and after a reset an ok answer does send the tutorial click, as the
// stacking test below shows. Its absence from this log is therefore due to the cancel button.
TEST_F(JinggaoWindowTest, CancelRunsItsCallbackAndEventWithoutATutorialClick) {
    openAlert({"确定？", note("ok"), {}, note("cancel"), {std::string("x")}});
    tap(kCancelX, kButtonY);
    EXPECT_EQ(log, (Lines{"cancel x (shown)", "alert cancel"}));
    EXPECT_TRUE(alert->closed());
}

TEST_F(JinggaoWindowTest, AnAlertWithoutCallbacksOrListenersJustCloses) {
    for (double x : {kOkX, kCancelX}) {
        auto plain = std::make_shared<JinggaoWindow>(JinggaoWindow::params({"提示"}));
        plain->open();
        tap(x, kButtonY);
        EXPECT_TRUE(plain->closed()) << x;
    }
    // Built without params there is no data to read, and the message field has to come out empty
    // rather than fail.
    auto noData = std::make_shared<JinggaoWindow>();
    EXPECT_EQ(noData->descField()->text(), "");
}

TEST_F(JinggaoWindowTest, AWindowOpenedFromTheAnswerStacksAboveTheAlertWhichClosesUnderIt) {
    std::shared_ptr<TraceWindow> next;
    // The callback opens another window while the alert is still in the root window. A higher
    // child index there means drawn later, hence "above".
    openAlert({"前往？", [&](const JinggaoWindow::Args&) {
                   next = WindowManager::getWindowByClass<TraceWindow>();
                   next->open();
                   auto& root = *ui::LayerController::instance().windowLayer()->rootWindow();
                   log.push_back(root.getChildIndex(*next) > root.getChildIndex(*alert) ? "above" : "below");
               }});
    tap(kOkX, kButtonY);
    // Opening a window inside the callback does not cut the answer short: the click and the event
    // still follow, and the alert closes beneath the new window.
    EXPECT_EQ(log, (Lines{"above", "tutorial click", "alert ok"}));
    EXPECT_TRUE(alert->closed());
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->closed());
    EXPECT_TRUE(next->stage());
}

// currentAlert is compared by address. An alert takes the place when it is constructed and gives
// it up when destroyed, provided it still holds it.
TEST_F(JinggaoWindowTest, TheCurrentAlertNamesTheNewestAndOnlyItsOwnDestructionClearsIt) {
    auto first = std::make_shared<JinggaoWindow>(JinggaoWindow::params({"一"}));
    EXPECT_EQ(WindowManager::currentAlert, first.get());  // at construction, before opening
    first->open();
    auto second = std::make_shared<JinggaoWindow>(JinggaoWindow::params({"二"}));
    second->open();
    EXPECT_EQ(WindowManager::currentAlert, second.get());

    first->close();  // an older alert goes: the newer one stays current
    EXPECT_EQ(WindowManager::currentAlert, second.get());
    // Reading the message through the pointer shows that it still leads to the second alert's own
    // data.
    EXPECT_EQ(WindowManager::currentAlert->_params.get<JinggaoWindow::Data>("data")->msg, "二");

    // A newer alert goes while an older one still shows: none is current.
    auto third = std::make_shared<JinggaoWindow>(JinggaoWindow::params({"三"}));
    third->open();
    // The third alert took the place from the second at construction. Closing it empties the place
    // and does not hand it back, although the second is still open.
    third->close();
    EXPECT_EQ(WindowManager::currentAlert, nullptr);

    // Built, never opened and dropped: it leaves no current alert behind.
    auto dropped = std::make_shared<JinggaoWindow>(JinggaoWindow::params({"四"}));
    EXPECT_EQ(WindowManager::currentAlert, dropped.get());
    // There is no close() on this path, so dropping the reference has to be enough to clear the
    // pointer.
    dropped.reset();
    EXPECT_EQ(WindowManager::currentAlert, nullptr);
    // The second alert lost its place as current but was not closed by that, so the test closes it
    // here.
    second->close();
}

TEST_F(JinggaoWindowTest, ItsDestructionRemovesEveryOutsideListener) {
    // The extra reference keeps the object alive after it closes, so that its listener lists can
    // still be queried.
    auto held = openAlert({"?", note("ok")});
    // Listeners added with further arguments, or as a method of an object, have to go just like
    // the two plain ones from openAlert.
    held->addEventListener(
        "custom", [this](rt::Event&) { log.push_back("custom"); }, true, 5);
    struct Owner {
        void on(rt::Event&) {}
    } owner;
    held->addEventListener("other", &owner, &Owner::on);
    // Without this check the later expectations would also pass if the listeners had not been
    // registered in the first place.
    EXPECT_TRUE(held->hasEventListener(core::QorEvent::ALERT_OK));
    tap(kOkX, kButtonY);
    for (const std::string& type : {core::QorEvent::ALERT_OK, core::QorEvent::ALERT_CANCEL,
                                    std::string("custom"), std::string("other")})
        EXPECT_FALSE(held->hasEventListener(type)) << type;
    EXPECT_EQ(held->_btn_queding->container(), nullptr);  // the buttons are destroyed too
}

// The callback closes the alert and drops the fixture's reference in the middle of the answer, so
// the code that called it must cope with the alert being gone when it returns.
TEST_F(JinggaoWindowTest, ACallbackThatClosesTheAlertItselfEndsTheAnswer) {
    openAlert({"?", [this](const JinggaoWindow::Args&) {
                   log.push_back("closing");
                   alert->close();
                   alert.reset();
               }});
    // The tutorial click is still logged because its listener sits on the stage, while the "alert
    // ok" listener belonged to the alert.
    tap(kOkX, kButtonY);
    EXPECT_EQ(log, (Lines{"closing", "tutorial click"}));  // its listeners went with it
    EXPECT_EQ(WindowManager::currentAlert, nullptr);
}

}  // namespace
