// The popup window's open and close steps, the modal stack under the root
// window, and what the popup layer's removal does to the windows in it.
#include "ui/_WindowBase.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lightmvc/Context.h"
#include "lightmvc/MvcError.h"
#include "runtime/Event.h"
#include "runtime/Signal.h"
#include "runtime/Stage.h"
#include "ui/LayerController.h"
#include "ui/RootWindow.h"
#include "ui/StatusBarScene.h"
#include "ui/UiLayer.h"
#include "ui/UserBarScene.h"
#include "ui/WindowLayer.h"
#include "ui/WindowManager.h"
#include "ui/support/UiFixture.h"
#include "ui/support/Windows.h"

namespace {

using ui::BarStatus;
using ui::WindowManager;
using Lines = std::vector<std::string>;

// Helpers that differ in how far they take a window: childOf only creates it with a parent in its
// parameters, open creates and opens a window without a parent parameter, and openUnder does both
// steps under a given parent. All go through the registry, so a window made here is also recorded
// for its class.
class WindowBaseTest : public WindowTest {
protected:
    ui::UiLayer& bars() { return *ui::LayerController::instance().uiLayer(); }
    template <class W>
    std::shared_ptr<W> open(const std::string& tag, ui::BarStatusPtr status = nullptr) {
        auto w = WindowManager::getWindowByClass<W>(tagged(tag, status));
        w->open();
        return w;
    }
    template <class W>
    std::shared_ptr<W> childOf(const std::shared_ptr<ui::_WindowBase>& parent, const std::string& tag) {
        auto params = tagged(tag);
        // The parent travels as a weak pointer, so a child's parameters do not keep the parent
        // alive.
        params.set(ui::WindowParams::PARENT, std::weak_ptr<ui::_WindowBase>(parent));
        return WindowManager::getWindowByClass<W>(std::move(params));
    }
    template <class W>
    std::shared_ptr<W> openUnder(const std::shared_ptr<ui::_WindowBase>& parent, const std::string& tag) {
        auto w = childOf<W>(parent, tag);
        w->open();
        return w;
    }
};

TEST_F(WindowBaseTest, OpeningBindsBeforeTheStageAndPutsTheArtAboveTheMask) {
    auto status = BarStatus::make(true, false, true);
    auto a = open<MediatedWindow>("A", status);
    // The order is the point: the mediator is bound while the window is still off stage,
    // beforeOpen follows, and afterOpen runs once the art is already visible.
    EXPECT_EQ(Log::lines,
              (Lines{"A mediator initialize off stage", "A beforeOpen", "A afterOpen art shown"}));
    EXPECT_EQ(a->parent(), &root());
    EXPECT_EQ(a->parentWindow(), &root());
    ASSERT_EQ(a->numChildren(), 2);
    EXPECT_EQ(a->getChildIndex(*a->scene()), 1);  // the mask at 0, the art above
    EXPECT_EQ(a->getChildAt(0)->width(), 640);
    EXPECT_EQ(bars().currentStatus(), status);
    EXPECT_EQ(sounds(), (Lines{"open"}));
    EXPECT_EQ(lightmvc::Context::getInjectInstance<MediatedWindow>(), a.get());
}

TEST_F(WindowBaseTest, SoundsFollowTheBarStatus) {
    struct Case {
        ui::BarStatusPtr status;
        Lines sounds;
        bool statusBarShown, userBarShown;
    };
    // A null status acts like the default: both bars stay and the sounds play. With both bars
    // hidden the window is silent, while one shown bar, whichever it is, is enough for the sounds.
    // The second argument of make is false in each row, so these cases say nothing about it.
    const Case cases[] = {
        {nullptr, {"open", "close"}, true, true},
        {BarStatus::make(false, false, false), {}, false, false},
        {BarStatus::make(true, false, false), {"open", "close"}, true, false},
        {BarStatus::make(false, false, true), {"open", "close"}, false, true},
    };
    for (const Case& c : cases) {
        // The sound log grows over the whole loop, so each case compares only its own tail. The
        // tails start at 0, 2, 2 and 4, the silent second case adding nothing.
        const auto before = sounds().size();
        auto w = open<TraceWindow>("W", c.status);
        EXPECT_EQ(bars().status_bar()->visible(), c.statusBarShown);
        EXPECT_EQ(bars().user_bar()->visible(), c.userBarShown);
        w->close();
        EXPECT_TRUE(bars().status_bar()->visible());
        EXPECT_TRUE(bars().user_bar()->visible());
        // Kept in a variable because sounds() returns a new vector on each call; iterators taken
        // from two calls would belong to different vectors.
        const Lines all = sounds();
        EXPECT_EQ(Lines(all.begin() + static_cast<long>(before), all.end()), c.sounds);
    }
}

// Builds A with children B and C, and D under B. Closing A walks the tree depth first, so D goes
// before B, then C, and A comes last. A mediator is destroyed just before its own window's
// beforeClose, but only after that window's children are gone.
TEST_F(WindowBaseTest, ClosingClosesChildrenOldestFirstAndGrandchildrenBeforeParents) {
    auto a = open<TraceWindow>("A");
    auto b = openUnder<MediatedWindow>(a, "B");
    auto d = openUnder<PlainWindow>(b, "D");
    auto c = openUnder<OtherMediatedWindow>(a, "C");
    EXPECT_EQ(d->parent(), b.get());
    EXPECT_EQ(a->getChildIndex(*c), 3);  // mask, art, B, C
    Log::lines.clear();

    a->close();
    EXPECT_EQ(Log::lines, (Lines{"D beforeClose", "D afterClose", "D destory",                        //
                                 "B mediator destroy", "B beforeClose", "B afterClose", "B destory",  //
                                 "C mediator destroy", "C beforeClose", "C afterClose", "C destory",  //
                                 "A beforeClose", "A afterClose", "A destory"}));
    EXPECT_EQ(root().numChildren(), 2);  // its own (empty) mask and content
    EXPECT_FALSE(WindowManager::hasWindowOpen());
    EXPECT_TRUE(a->closed() && b->closed() && c->closed() && d->closed());
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(a->scene(), nullptr);
}

TEST_F(WindowBaseTest, ClosingTheRootClosesEveryWindowAndKeepsTheRoot) {
    open<TraceWindow>("A");
    open<MediatedWindow>("B");
    Log::lines.clear();
    root().close();
    EXPECT_EQ(Log::lines, (Lines{"A beforeClose", "A afterClose", "A destory", "B mediator destroy",
                                 "B beforeClose", "B afterClose", "B destory"}));
    // Closing the root empties it but leaves it on the popup layer and not marked as closed, which
    // is what lets window C open afterwards.
    EXPECT_EQ(root().parent(), ui::LayerController::instance().windowLayer().get());
    EXPECT_FALSE(root().closed());
    auto again = open<TraceWindow>("C");  // the root still parents new windows
    EXPECT_EQ(again->parent(), &root());
}

TEST_F(WindowBaseTest, OpeningAnOpenWindowOnlyRaisesIt) {
    auto a = open<MediatedWindow>("A", BarStatus::make(true, true, false));
    auto b = open<TraceWindow>("B", BarStatus::make(false, true, true));
    const auto stack = bars().statusStack().length();
    Log::lines.clear();
    a->open();
    // The last index is the topmost place, so A now lies above B although it was opened first.
    EXPECT_EQ(root().getChildIndex(*a), root().numChildren() - 1);
    EXPECT_TRUE(Log::lines.empty());
    // Raising must not push A's status a second time: the single pop at its close would then leave
    // one entry behind.
    EXPECT_EQ(bars().statusStack().length(), stack);
    EXPECT_EQ(sounds(), (Lines{"open", "open"}));
    // Raised once, closed once: the root's list holds it once.
    root().close();
    EXPECT_EQ(std::count(Log::lines.begin(), Log::lines.end(), "A destory"), 1);
}

// The stale window A shares its class with the live window B. Closing or opening A again must
// therefore not reach the injected instance or the class record, both of which now belong to B.
TEST_F(WindowBaseTest, ASecondCloseAndAnOpenAfterCloseDoNothing) {
    auto a = open<MediatedWindow>("A");
    a->close();
    auto b = open<MediatedWindow>("B");  // the class's newer window, with the live mediator
    Log::lines.clear();
    a->close();
    a->open();
    EXPECT_TRUE(Log::lines.empty());
    EXPECT_EQ(lightmvc::Context::getInjectInstance<MediatedWindow>(), b.get());
    EXPECT_EQ(WindowManager::getCurrentOpenedWindowByClass<MediatedWindow>(), b);
}

// The second window asks for both bars to be hidden and then fails in open because A's mediator is
// still bound. The failure has to undo what open had begun: A's status is current again, the bar
// is visible and the window has no parent.
TEST_F(WindowBaseTest, ASecondLiveMediatorOfAClassFailsAndGivesBackTheBars) {
    auto a = open<MediatedWindow>("A", BarStatus::make(true, true, true));
    auto second =
        WindowManager::getWindowByClass<MediatedWindow>(tagged("B", BarStatus::make(false, false, false)));
    try {
        second->open();
        // FAIL records the failure and returns from the test body, so the assertions after the try
        // block are skipped when open does not throw.
        FAIL() << "expected the one-live-mediator error";
    } catch (const lightmvc::MediatorNotRecycledError& e) {
        EXPECT_NE(std::string(e.what()).find("之前 的mediator没有回收： "), std::string::npos);
    }
    EXPECT_EQ(lightmvc::Context::getInjectInstance<MediatedWindow>(), a.get());
    EXPECT_EQ(bars().currentStatus(), a->uiStatus());
    EXPECT_TRUE(bars().status_bar()->visible());
    EXPECT_EQ(second->parent(), nullptr);
    // The failed window is in no list: closing the root closes A alone.
    Log::lines.clear();
    root().close();
    EXPECT_EQ(std::count(Log::lines.begin(), Log::lines.end(), "B beforeClose"), 0);
}

// The shared pointers returned by open are dropped at once and only raw pointers are kept, so the
// test itself does not extend the life of a window. Touching mediated, own or viaSignal after its
// close would be a use of a released object.
TEST_F(WindowBaseTest, WindowsClosedFromTheirOwnHandlersLiveUntilTheCloseReturns) {
    // Held by the registry alone, which lets go inside the close.
    open<MediatedWindow>("M");
    open<TraceWindow>("T")->listenToOwnButton();
    auto* mediated = WindowManager::getCurrentOpenedWindowByClass<MediatedWindow>().get();
    auto* own = WindowManager::getCurrentOpenedWindowByClass<TraceWindow>().get();
    Log::lines.clear();

    rt::Event closeMe("close_me");
    mediated->dispatchEvent(closeMe);
    rt::Event tap("tap");
    own->scene()->getChildAt(0)->dispatchEvent(tap);
    // Each handler logs its line after the destory line of its window, which shows that code in
    // the window still runs after the release. The object must therefore survive until the
    // dispatch unwinds.
    EXPECT_EQ(Log::lines,
              (Lines{"M mediator destroy", "M beforeClose", "M afterClose", "M destory", "handler returned",
                     "T beforeClose", "T afterClose", "T destory", "T handler returned"}));
    EXPECT_FALSE(WindowManager::hasWindowOpen());

    // Closed from a signal, off the display tree's paths: nothing else pins it.
    open<PlainWindow>("S");
    rt::Signal<> refreshed;
    auto* viaSignal = WindowManager::getCurrentOpenedWindowByClass<PlainWindow>().get();
    // The lambda captures a raw pointer on purpose: a shared pointer would keep the window alive
    // and the case would no longer test anything.
    refreshed.add([viaSignal] { viaSignal->close(); });
    refreshed.dispatch();
    EXPECT_EQ(Log::lines.back(), "S destory");
    EXPECT_EQ(root().numChildren(), 2);
}

// Removal from the stage is not a close. There is no beforeClose and no mediator destroy, closed()
// stays false, and both the injected instance and the record remain. The order also differs from
// closing: parent A is released before its child B.
TEST_F(WindowBaseTest, RemovingThePopupLayerReleasesWindowsWithoutUnbindingOrTheRegistry) {
    auto a = open<MediatedWindow>("A", BarStatus::make(false, true, true));
    auto b = openUnder<TraceWindow>(a, "B");
    Log::lines.clear();
    // Holding the layer here keeps it alive after removeChild, so its root window can still be
    // examined.
    auto layer = ui::LayerController::instance().windowLayer();
    runtime->stage().removeChild(*layer);
    EXPECT_EQ(Log::lines, (Lines{"A afterClose", "A destory", "B afterClose", "B destory"}));
    EXPECT_FALSE(a->closed());
    EXPECT_EQ(lightmvc::Context::getInjectInstance<MediatedWindow>(), a.get());
    EXPECT_EQ(WindowManager::getCurrentOpenedWindowByClass<MediatedWindow>(), a);
    EXPECT_EQ(layer->rootWindow()->numChildren(), 0);  // the root released too
    EXPECT_TRUE(bars().status_bar()->visible());       // A's status was popped
}

// B opens at once, C waits, and D is inserted at position 0, so the queue reads D, C. Closing B
// would normally open the next one, but the suspension defers that until setSuspend(false), which
// opens D alone.
TEST_F(WindowBaseTest, WaitingChildrenOpenOneAtATimeUnlessSuspended) {
    auto a = open<TraceWindow>("A");
    auto b = childOf<PlainWindow>(a, "B");
    auto c = childOf<MediatedWindow>(a, "C");
    auto d = childOf<OtherMediatedWindow>(a, "D");
    a->pushWindow(b);  // nothing open under A: opens
    a->pushWindow(c);
    a->pushWindow(d, 0);  // waits before C
    EXPECT_EQ(b->parent(), a.get());
    EXPECT_EQ(c->parent(), nullptr);
    a->setSuspend(true);
    b->close();
    EXPECT_EQ(d->parent(), nullptr);  // held back
    a->setSuspend(false);
    EXPECT_EQ(d->parent(), a.get());
    Log::lines.clear();
    a->close();  // C still waits: closed and released without having opened
    // The waiting C is closed before the open child D. It never opened, so it has no mediator to
    // destroy and logs no afterClose.
    EXPECT_EQ(Log::lines, (Lines{"C beforeClose", "C destory", "D mediator destroy", "D beforeClose",
                                 "D afterClose", "D destory", "A beforeClose", "A afterClose", "A destory"}));
    EXPECT_EQ(lightmvc::Context::getInjectInstance<MediatedWindow>(), nullptr);
}

TEST_F(WindowBaseTest, OpeningWithoutThePopupLayerIsAnError) {
    ui::LayerController::instance().clear();
    // Built directly, without the registry. The empty log shows that the error comes before the
    // mediator is bound and before beforeOpen runs.
    auto w = std::make_shared<TraceWindow>(tagged("A"));
    EXPECT_THROW(w->open(), std::logic_error);
    EXPECT_TRUE(Log::lines.empty());
}

}  // namespace
