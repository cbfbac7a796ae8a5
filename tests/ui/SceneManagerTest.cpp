// The scene manager: one open scene per name on the scene layer, re-opening
// only raises, closing marks the name closed, clearing drops the layer.
#include "ui/WindowManager_New.h"

#include <gtest/gtest.h>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "ui/LayerController.h"
#include "ui/Material_Base.h"
#include "ui/WindowLayer.h"
#include "ui/Wnd_Base.h"
#include "ui/support/UiFixture.h"

namespace {

using ui::WindowManager_New;
using Lines = std::vector<std::string>;
// Shared by all scenes and kept outside them, so that even a destructor can leave a line. SetUp
// clears it for each test.
Lines trace;

// Names the clip that SetUp defines under the same name; that definition must exist before a scene
// is opened.
struct HomeMaterial : ui::Material_Base {
    std::string windowMaterialName() const override { return "SceneFixture"; }
};

// Records its hooks; its listener on the stage is recorded for the close.
struct HomeScene : ui::Wnd_Base {
    ~HomeScene() override { trace.push_back("destructed"); }
    ui::ViewClass<ui::Material_Base> windowClassName() const override {
        return ui::viewClass<HomeMaterial, ui::Material_Base>();
    }
    void excuteBeforeOpen() override {
        // The first argument of openWindow arrives as a std::any. The cast throws for anything but
        // an int, so the tests pass plain int pages.
        trace.push_back("open page " +
                        (m_arg1.has_value() ? std::to_string(std::any_cast<int>(m_arg1)) : "none"));
        addTargetEvent(rt::Runtime::current()->stage(), "tap", &HomeScene::onTap);
    }
    void excuteBeforeClose() override {
        // This asks the stage for a tap listener of whichever scene, not just this one. The answer
        // is "no" only when no other open scene is listening either.
        trace.push_back(std::string("before close, listening ") +
                        (rt::Runtime::current()->stage().hasEventListener("tap") ? "yes" : "no"));
        material()->destory();
    }
    void excuteAfterClose() override { trace.push_back("after close"); }
    // The scene reads its own members after closing itself, so it must stay alive until this
    // function returns, even when nobody but the manager held it.
    void onTap(rt::Event&) {
        trace.push_back("tap");
        closeWindow();  // closes itself from its own listener
        trace.push_back(std::string("returned, material ") + (material() ? "kept" : "dropped"));
    }
};
// Has the same hooks and trace lines as the home scene but asks for a blocker, which adds a second
// child to its container.
struct MarketScene : HomeScene {
    bool isNeedBlock() const override { return true; }
};

class SceneManagerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        trace.clear();
        rt::ClipLibrary::define("SceneFixture", fixtureClip(2));
        // Registration must succeed in each test, and a name already in the pool is refused, so
        // the pool has to start without these names.
        ASSERT_TRUE(WindowManager_New::addNewWidowPool<HomeScene>(WindowManager_New::DongfuSceneWindow));
        ASSERT_TRUE(WindowManager_New::addNewWidowPool<MarketScene>(WindowManager_New::JishiSceneWindow));
        buildStack();
    }
    WindowManager_New& manager() { return WindowManager_New::getInstance(); }
    // Gives the controller's current layer by reference. A test that needs the old layer after a
    // rebuild has to copy the pointer.
    const std::shared_ptr<ui::WindowLayer>& layer() {
        return ui::LayerController::instance().newWindowLayer();
    }
};

TEST_F(SceneManagerTest, OpeningPutsTheSceneOnTheLayerAndReopeningOnlyRaisesIt) {
    EXPECT_FALSE(WindowManager_New::addNewWidowPool<MarketScene>(WindowManager_New::DongfuSceneWindow));
    EXPECT_EQ(manager().windowLayer(), layer());
    auto home = manager().openWindow(WindowManager_New::DongfuSceneWindow, 2);
    ASSERT_TRUE(home);
    auto market = manager().openWindow(WindowManager_New::JishiSceneWindow);
    EXPECT_EQ(trace, (Lines{"open page 2", "open page none"}));
    EXPECT_TRUE(manager().getWindowLabel(WindowManager_New::DongfuSceneWindow));
    EXPECT_EQ(manager().getCurrentWindowOpened(WindowManager_New::DongfuSceneWindow), home);
    EXPECT_EQ(home->windowContainer()->parent(), layer().get());
    EXPECT_EQ(layer()->getChildIndex(*market->windowContainer()), 2);  // the root window, home, market
    EXPECT_EQ(market->windowContainer()->numChildren(), 2);            // the blocker under the material
    EXPECT_EQ(market->windowContainer()->getChildAt(0)->height(), 960);

    // Opening a name that is already open returns null, not the scene; getCurrentWindowOpened is
    // the way to reach it. The home container moves from index 1 to the top at 2, and page 3 is
    // ignored.
    EXPECT_EQ(manager().openWindow(WindowManager_New::DongfuSceneWindow, 3), nullptr);
    EXPECT_EQ(layer()->getChildIndex(*home->windowContainer()), 2);
    EXPECT_EQ(trace.size(), 2u);  // no hook ran, the page was not applied
    EXPECT_EQ(manager().getCurrentWindowOpened(WindowManager_New::DongfuSceneWindow), home);
}

TEST_F(SceneManagerTest, ClosingMarksTheNameClosedAndTheListenersGoFirst) {
    auto home = manager().openWindow(WindowManager_New::DongfuSceneWindow);
    auto market = manager().openWindow(WindowManager_New::JishiSceneWindow);
    // Taken before closing, so that the container can still be checked once it has left the layer.
    auto container = home->windowContainer();
    trace.clear();
    home->closeWindow();
    // The "yes" comes from the market scene, which is still listening on the same stage. Only when
    // the market closes last does the hook report "no", which shows that a scene's own listener is
    // gone before its hook runs.
    EXPECT_EQ(Lines(trace.begin(), trace.begin() + 2), (Lines{"before close, listening yes", "after close"}));
    EXPECT_FALSE(manager().getWindowLabel(WindowManager_New::DongfuSceneWindow));
    EXPECT_EQ(manager().getCurrentWindowOpened(WindowManager_New::DongfuSceneWindow), nullptr);
    EXPECT_EQ(container->parent(), nullptr);
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_EQ(home->material(), nullptr);
    EXPECT_TRUE(manager().getWindowLabel(WindowManager_New::JishiSceneWindow));
    market->closeWindow();
    EXPECT_EQ(trace[2], "before close, listening no");

    // A new open makes a new scene; a second close of the old one leaves it be.
    auto again = manager().openWindow(WindowManager_New::DongfuSceneWindow);
    // The closed scene is still held here, so the new one cannot be given its address.
    EXPECT_NE(again, home);
    home->closeWindow();
    EXPECT_TRUE(manager().getWindowLabel(WindowManager_New::DongfuSceneWindow));
}

TEST_F(SceneManagerTest, ASceneClosedFromItsOwnListenerLivesUntilTheListenerReturns) {
    // The returned pointer is dropped on purpose: after the close, nothing in the test keeps the
    // scene alive.
    manager().openWindow(WindowManager_New::DongfuSceneWindow);
    trace.clear();
    rt::Event tap("tap");
    runtime->stage().dispatchEvent(tap);
    // "destructed" comes after "returned", so the scene outlived its own listener call and was
    // released by the time the dispatch ended.
    EXPECT_EQ(trace, (Lines{"tap", "before close, listening no", "after close", "returned, material dropped",
                            "destructed"}));
    EXPECT_FALSE(manager().getWindowLabel(WindowManager_New::DongfuSceneWindow));
}

TEST_F(SceneManagerTest, ClearingClosesEverythingAndNeedsANewLayer) {
    auto home = manager().openWindow(WindowManager_New::DongfuSceneWindow);
    manager().openWindow(WindowManager_New::JishiSceneWindow);
    // A copy of the pointer, not the reference, keeps the old layer for the checks after it has
    // been cleared.
    auto old = layer();
    manager().clear();
    // The second call finds nothing left to close and must pass quietly.
    manager().clear();
    EXPECT_EQ(old->numChildren(), 0);  // its root window went with the scenes
    EXPECT_EQ(manager().windowLayer(), nullptr);
    EXPECT_TRUE(home->closed());
    // The list mixes names that were open, one that is not in the pool and one made up here;
    // asking about them is harmless and gives false and null alike.
    for (const std::string& name : {WindowManager_New::DongfuSceneWindow, WindowManager_New::JishiSceneWindow,
                                    WindowManager_New::QiyuSceneWindow, std::string("NoSuchScene")}) {
        EXPECT_FALSE(manager().getWindowLabel(name)) << name;
        EXPECT_EQ(manager().getCurrentWindowOpened(name), nullptr) << name;
    }
    // The name is still in the pool, so what makes this throw is the missing layer.
    EXPECT_THROW(manager().openWindow(WindowManager_New::DongfuSceneWindow), std::logic_error);

    // The controller drops its layers too, and building the stack again gives the manager a new
    // one. The home scene then opens without being registered again, so clearing leaves the pool
    // alone.
    ui::LayerController::instance().clear();
    buildStack();
    EXPECT_NE(layer(), old);
    EXPECT_TRUE(manager().openWindow(WindowManager_New::DongfuSceneWindow));
    EXPECT_THROW(manager().openWindow(WindowManager_New::QiyuSceneWindow),
                 std::logic_error);  // not in the pool
}

}  // namespace
