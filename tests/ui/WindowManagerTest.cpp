// The popup-window registry: a new window per request, the record per exact
// class, the open-once and close-all operations and the change signal.
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include "lightmvc/Context.h"
#include "ui/LayerController.h"
#include "ui/RootWindow.h"
#include "ui/WindowLayer.h"
#include "ui/support/UiFixture.h"
#include "ui/support/Windows.h"

namespace {

using ui::WindowManager;

// Counts how often the registry's change signal fires. The listener is added after the base
// set-up, and several tests set the count back to 0 just before the step they measure.
class WindowManagerTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WindowManager::windowOp_SN.add([this] { ++changes; });
    }
    int changes = 0;
};

TEST_F(WindowManagerTest, EachRequestMakesANewWindowAndTheRecordNamesTheNewest) {
    auto first = WindowManager::getWindowByClass<TraceWindow>();
    auto second = WindowManager::getWindowByClass<TraceWindow>(tagged("second"));
    EXPECT_NE(first, second);
    EXPECT_EQ(second->tag, "second");
    EXPECT_EQ(WindowManager::getCurrentOpenedWindowByClass<TraceWindow>(), second);
    // Creating a window already fires the signal once; neither of these two has been opened.
    EXPECT_EQ(changes, 2);
    // Recorded by exact class: a subclass has its own record.
    EXPECT_EQ(WindowManager::getCurrentOpenedWindowByClass<PlainWindow>(), nullptr);
    WindowManager::closeWindowByClass<PlainWindow>();  // nothing recorded: nothing happens
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(first->_params.isObject());  // the empty object when the opener passes nothing
}

TEST_F(WindowManagerTest, OpenOnlyOnceOpensOneWindow) {
    WindowManager::openOnlyWinodw<MediatedWindow>(tagged("A"));
    WindowManager::openOnlyWinodw<MediatedWindow>(tagged("B"));  // a second would fail at the mediator
    // The root always holds its own mask and content, so 3 children mean exactly one open window.
    // The second request left A in place and did not replace it.
    EXPECT_EQ(root().numChildren(), 3);
    EXPECT_EQ(WindowManager::getCurrentOpenedWindowByClass<MediatedWindow>()->tag, "A");
    WindowManager::closeWindowByClass<MediatedWindow>();
    EXPECT_FALSE(WindowManager::hasWindowOpen());
    WindowManager::openOnlyWinodw<MediatedWindow>(tagged("C"));
    EXPECT_EQ(WindowManager::getCurrentOpenedWindowByClass<MediatedWindow>()->tag, "C");
}

// The record of a class names one window, here the newer. Closing the older must compare identity
// before clearing, or the newer would stay on screen with no record and closeAllWindow could not
// find it.
TEST_F(WindowManagerTest, ClosingTheOlderOfTwoWindowsKeepsTheNewersRecord) {
    auto older = WindowManager::getWindowByClass<TraceWindow>(tagged("older"));
    older->open();
    auto newer = WindowManager::getWindowByClass<TraceWindow>(tagged("newer"));
    newer->open();
    changes = 0;
    older->close();
    EXPECT_EQ(changes, 1);  // the signal fires either way
    EXPECT_EQ(WindowManager::getCurrentOpenedWindowByClass<TraceWindow>(), newer);
    EXPECT_TRUE(WindowManager::hasWindowOpen());
    WindowManager::openOnlyWinodw<TraceWindow>(tagged("third"));  // the newer is still shown
    EXPECT_EQ(root().numChildren(), 3);
    // Nothing is left over the next scene.
    WindowManager::closeAllWindow();
    EXPECT_TRUE(newer->closed());
    EXPECT_EQ(root().numChildren(), 2);
}

// make_shared bypasses the registry, so direct is never recorded. Its close still fires the
// signal, but the record stays because it names another window of the same class.
TEST_F(WindowManagerTest, ADirectlyBuiltWindowLeavesTheRecordOfItsClassAlone) {
    auto recorded = WindowManager::getWindowByClass<PlainWindow>(tagged("recorded"));
    recorded->open();
    auto direct = std::make_shared<PlainWindow>(tagged("direct"));
    direct->open();
    changes = 0;
    direct->close();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(WindowManager::getCurrentOpenedWindowByClass<PlainWindow>(), recorded);
}

TEST_F(WindowManagerTest, CloseAllClosesAParentAndItsChildOnceAndFiresOnce) {
    WindowManager::closeAllWindow();
    EXPECT_EQ(changes, 1);  // even with nothing recorded

    auto parent = WindowManager::getWindowByClass<MediatedWindow>(tagged("parent"));
    parent->open();
    ui::WindowParams params = tagged("child");
    params.set(ui::WindowParams::PARENT, std::weak_ptr<ui::_WindowBase>(parent));
    WindowManager::getWindowByClass<OtherMediatedWindow>(std::move(params))->open();
    Log::lines.clear();
    changes = 0;
    // Both windows are recorded, and closing the parent also closes the child. Whichever the
    // registry reaches first, the child must go through its close once only, so the count is 1 for
    // the child, 1 for the parent and 1 for the call.
    WindowManager::closeAllWindow();
    EXPECT_EQ(std::count(Log::lines.begin(), Log::lines.end(), "child beforeClose"), 1);
    EXPECT_EQ(std::count(Log::lines.begin(), Log::lines.end(), "parent beforeClose"), 1);
    EXPECT_FALSE(WindowManager::hasWindowOpen());
    EXPECT_EQ(changes, 3);  // one per close, one for the call
    EXPECT_EQ(lightmvc::Context::getInjectInstance<MediatedWindow>(), nullptr);
}

// Throws after the TraceWindow part is complete, so that part is destroyed again during unwinding
// while the caller never receives a window.
struct FailingWindow : TraceWindow {
    explicit FailingWindow(ui::WindowParams params) : TraceWindow(std::move(params)) {
        throw std::runtime_error("no art");
    }
};

TEST_F(WindowManagerTest, AThrowingConstructorRecordsNothing) {
    EXPECT_THROW(WindowManager::getWindowByClass<FailingWindow>(), std::runtime_error);
    EXPECT_FALSE(WindowManager::hasWindowOpen());
    // No signal either: recording and notifying happen only once the constructor has returned.
    EXPECT_EQ(changes, 0);
}

// currentAlert is a raw pointer that owns nothing, so the window's destruction has to clear it or
// it would dangle. Destroying another window must leave it alone, which is why other goes first.
TEST_F(WindowManagerTest, TheAlertSlotIsClearedWhenItsWindowGoes) {
    auto alert = std::make_shared<TraceWindow>();
    WindowManager::currentAlert = alert.get();
    auto other = std::make_shared<TraceWindow>();
    other.reset();
    EXPECT_EQ(WindowManager::currentAlert, alert.get());
    alert.reset();
    EXPECT_EQ(WindowManager::currentAlert, nullptr);
}

}  // namespace
