// The display layers: their order on the root, clear and rebuild, the wait
// layer's requesters, and the UI layer's bar statuses with the tab bar's
// slides.
#include "ui/LayerController.h"

#include <gtest/gtest.h>

#include "core/AnimateManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/Mediator.h"
#include "lightmvc/ViewAssemble.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "ui/RootWindow.h"
#include "ui/StatusBarScene.h"
#include "ui/TabBarScene.h"
#include "ui/UiLayer.h"
#include "ui/UiScene.h"
#include "ui/UserBarScene.h"
#include "ui/WaitLayer.h"
#include "ui/WindowLayer.h"
#include "ui/_LayerBase.h"
#include "ui/support/UiFixture.h"

namespace {

using ui::BarStatus;
using ui::LayerController;

// Adds nothing to UiTest: the tests build the stack themselves, because some need to put things on
// the stage first or work without a stack.
class LayersTest : public UiTest {};

TEST_F(LayersTest, EightLayersInTheirOrderAboveWhatTheRootHeld) {
    auto& stage = runtime->stage();
    // Added before the stack is built, so it has to stay at index 0 with the layers above it.
    auto before = stage.addChild(std::make_shared<rt::Sprite>());
    buildStack();
    auto& layers = LayerController::instance();
    // Listed from bottom to top, since a child's index on the stage is its depth.
    const std::vector<const rt::DisplayObject*> expected = {
        before.get(),
        layers.newWindowLayer().get(),
        layers.windowLayer().get(),
        layers.uiLayer().get(),
        layers.guideLayer().get(),
        layers.waitLayer().get(),
        layers.registerLayer().get(),
        layers.floatLayer().get(),
        layers.webWaiterLayer().get(),
    };
    // Must stop the test on a mismatch, because the loop below indexes expected by the stage's
    // child count.
    ASSERT_EQ(stage.numChildren(), static_cast<int>(expected.size()));
    for (int i = 0; i < stage.numChildren(); ++i) EXPECT_EQ(stage.getChildAt(i).get(), expected[i]) << i;
    EXPECT_EQ(layers.windowLayer()->rootWindow()->name(), "RootWindow");
    EXPECT_EQ(layers.newWindowLayer()->rootWindow()->name(), "RootWindow");
    EXPECT_THROW(layers.init(stage), std::logic_error);  // one stack at a time
}

TEST_F(LayersTest, ClearTakesTheStackDownOnceAndInitBuildsNewEmptyLayers) {
    auto& stage = runtime->stage();
    buildStack();
    auto& layers = LayerController::instance();
    // The old layers are held across clear() so that their emptied state can be checked. It also
    // keeps their addresses from being reused, which makes the comparison with the new layers
    // meaningful.
    auto oldUi = layers.uiLayer();
    auto oldFloat = layers.floatLayer();
    oldFloat->addChild(std::make_shared<rt::Sprite>());  // a floating text
    layers.registerLayer()->addChild(std::make_shared<rt::Sprite>());
    // Leaves the web waiter busy on purpose: the rebuilt layer must start out idle.
    layers.webWaiterLayer()->showWait();

    layers.clear();
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_EQ(oldFloat->numChildren(), 0);  // destroyed with what was on it
    EXPECT_EQ(oldUi->uiScene(), nullptr);
    EXPECT_FALSE(layers.newWindowLayer() || layers.windowLayer() || layers.uiLayer() || layers.guideLayer() ||
                 layers.waitLayer() || layers.registerLayer() || layers.floatLayer() ||
                 layers.webWaiterLayer());
    // A second clear finds no layers and has to pass without effect.
    layers.clear();

    layers.init(stage);
    EXPECT_NE(layers.uiLayer(), oldUi);
    EXPECT_NE(layers.floatLayer(), oldFloat);
    EXPECT_EQ(layers.floatLayer()->numChildren(), 1);  // its own empty content only
    EXPECT_EQ(layers.registerLayer()->numChildren(), 0);
    EXPECT_FALSE(layers.webWaiterLayer()->isWaiting());
    EXPECT_EQ(layers.windowLayer()->rootWindow()->numChildren(), 2);
}

TEST_F(LayersTest, ALayerOffTheTreeIsNeitherRemovedNorDestroyed) {
    buildStack();
    auto guide = LayerController::instance().guideLayer();
    // Taken off the stage by hand, so clear() no longer finds this layer in the tree.
    runtime->stage().removeChild(*guide);
    guide->addChild(std::make_shared<rt::Sprite>());
    LayerController::instance().clear();
    // Two children: the layer's own content and the sprite added above. Destroying the layer would
    // have removed them.
    EXPECT_EQ(guide->numChildren(), 2);
    EXPECT_TRUE(guide->scene());
}

// Requesters are told apart by address, so two plain ints will do. The queue goes from a, b, a to
// one a and b, then to a, and is empty after the last a is removed; the mask shows until then.
TEST_F(LayersTest, TheWaitLayerShowsItsMaskWhileAnyRequesterWantsIt) {
    buildStack();
    ui::WaitLayer& wait = *LayerController::instance().waitLayer();
    int a = 0, b = 0;
    wait.addLoading(&a);
    wait.addLoading(&b);
    auto screen = wait.addChild(std::make_shared<rt::Sprite>());  // a login screen
    wait.addLoading(&a);                                          // raised again, recorded twice
    // Raising the request again moves the mask back over the login screen, so exactly one child
    // stands above the screen.
    EXPECT_EQ(wait.getChildIndex(*screen), wait.numChildren() - 2);
    wait.removeLoading(&a);
    wait.removeLoading(&b);
    EXPECT_TRUE(wait.isLoading());
    wait.removeLoading(&b);  // unknown now: the queue still holds a
    EXPECT_TRUE(wait.isLoading());
    wait.removeLoading(&a);
    EXPECT_FALSE(wait.isLoading());
    // Removing from an empty queue is tolerated and does not switch the mask back on.
    wait.removeLoading(&a);
    EXPECT_FALSE(wait.isLoading());
}

// Works on the UI layer of a full stack with the tab bar's slides built, and moves time forward on
// the virtual clock.
class BarsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        buildStack();
        // A plain pointer into the controller's layer. It must not be used after
        // LayerController::clear(), which lets go of the layer.
        layer = LayerController::instance().uiLayer().get();
        // Builds the slides. Without this call the tab bar jumps to its place, as
        // TheTabBarJumpsUntilTheSlidesAreBuilt shows.
        layer->loadData();
        height = tab().height();
    }
    ui::TabBarScene& tab() { return *layer->tab_bar(); }
    bool statusShown() { return layer->status_bar()->visible(); }
    bool userShown() { return layer->user_bar()->visible(); }
    // To the given time since the start, frame by frame on the virtual clock.
    void at(double ms) {
        // The argument is an absolute time while advance() takes a step, so at(1250) after
        // at(1000) moves the clock by 250. Times within a test must not go backwards.
        runtime->advance(ms - static_cast<double>(runtime->now()));
        runtime->frame();
    }
    ui::UiLayer* layer = nullptr;
    double height = 0;
};

TEST_F(BarsTest, AFullScreenWindowHidesTheBarsAndSlidesTheTabBarOutAndBack) {
    EXPECT_GT(height, 80);
    EXPECT_EQ(height, tab().getBounds(nullptr).height);
    // The flags stand for the status bar, the tab bar and the user bar, in that order.
    auto full = BarStatus::make(false, false, false);
    at(1000);
    layer->pushStatus(full);
    EXPECT_FALSE(statusShown());
    EXPECT_FALSE(userShown());
    EXPECT_EQ(tab().y(), 0);
    at(1250);
    EXPECT_NEAR(tab().y(), height / 2, 1e-6);  // linear over 500 ms
    at(1500);
    EXPECT_EQ(tab().y(), height);
    EXPECT_EQ(core::AnimateManager::activeCount(), 0u);

    layer->popStatus(full);
    EXPECT_TRUE(statusShown());
    EXPECT_TRUE(userShown());
    // 100 of 500 ms have passed since the pop at 1500, so a fifth of the way back is done and 0.8
    // of the height remains.
    at(1600);
    EXPECT_NEAR(tab().y(), height * 0.8, 1e-6);
    at(2100);
    EXPECT_EQ(tab().y(), 0);
}

// Popping a status from under another removes it from the stack without touching the bars. Popping
// b then leads straight to the home status, since a is no longer there.
TEST_F(BarsTest, AWindowClosingUnderAnotherKeepsTheTopStatus) {
    auto home = layer->currentStatus();
    auto a = BarStatus::make(true, true, false);
    auto b = BarStatus::make(false, true, true);
    layer->pushStatus(a);
    layer->pushStatus(b);
    layer->popStatus(a);  // A closes first
    EXPECT_EQ(layer->currentStatus(), b);
    EXPECT_FALSE(statusShown());
    EXPECT_TRUE(userShown());
    layer->popStatus(b);
    EXPECT_EQ(layer->currentStatus(), home);
    // The home status is current while the stack is empty: it is what remains when no window asks
    // for something else and is not an entry itself.
    EXPECT_TRUE(layer->statusStack().empty());
    // Told apart by identity: an equal status of another window is another status.
    auto c = BarStatus::make(true, true, false);
    layer->pushStatus(a);
    layer->popStatus(c);
    EXPECT_EQ(layer->currentStatus(), a);
    // Null and unknown statuses change nothing.
    layer->pushStatus(nullptr);
    layer->popStatus(nullptr);
    layer->popStatus(b);
    EXPECT_EQ(layer->currentStatus(), a);
    EXPECT_EQ(layer->statusStack().length(), 1u);
}

TEST_F(BarsTest, KeepingTheTabBarsFlagDoesNotMoveIt) {
    // An odd position that neither end of a slide would produce, so any move or reset of the bar
    // would show.
    tab().setY(7);  // wherever it is
    layer->pushStatus(BarStatus::make(false, true, false));
    at(300);
    EXPECT_EQ(tab().y(), 7);
    EXPECT_EQ(core::AnimateManager::activeCount(), 0u);
}

// Reversing at 100 ms first puts the bar at its full height and then slides in over a fresh 500
// ms. That gives 0.8 of the height at 200 ms and 0 at 600 ms.
TEST_F(BarsTest, SlidingInWhileSlidingOutJumpsOutFirst) {
    auto out = BarStatus::make(true, false, true);
    at(0);
    layer->pushStatus(out);
    at(100);
    EXPECT_NEAR(tab().y(), height * 0.2, 1e-6);
    layer->popStatus(out);
    EXPECT_EQ(tab().y(), height);  // the slide out ended at once
    at(200);
    EXPECT_NEAR(tab().y(), height * 0.8, 1e-6);  // in from the full height
    at(600);
    EXPECT_EQ(tab().y(), 0);
}

TEST_F(LayersTest, TheTabBarJumpsUntilTheSlidesAreBuilt) {
    // Made outside the controller and without loadData(), so there are no slides yet and each
    // status change places the bar at once.
    auto layer = std::make_shared<ui::UiLayer>();
    const double height = layer->tab_bar()->height();
    auto out = BarStatus::make(true, false, true);
    layer->pushStatus(out);
    EXPECT_EQ(layer->tab_bar()->y(), height);
    layer->popStatus(out);
    EXPECT_EQ(layer->tab_bar()->y(), 0);
    // The controller does not know this layer, so the test has to destroy it itself.
    layer->destory();
}

// Counts the live mediators. The counter is static because the mediator map creates the instances
// and the test has none to ask.
struct MDI_Shell : lightmvc::Mediator {
    static inline int live = 0;
    void initialize(const std::any&) override { ++live; }
    void destroy() override {
        --live;
        Mediator::destroy();
    }
};

TEST_F(BarsTest, DestroyingTheUiLayerUnbindsTheShellAndStopsItsSlides) {
    lightmvc::Context::getInsance().mediatorMap().map<ui::UiLayer, MDI_Shell>();
    lightmvc::ViewAssemble::bindMediator(*layer);
    EXPECT_EQ(MDI_Shell::live, 1);
    // Held so that the bar can still be examined after the stack is gone.
    auto bar = layer->tab_bar();
    // Starts a slide and lets no time pass, so that one is still running when the layer is
    // destroyed.
    layer->pushStatus(BarStatus::make(true, false, true));
    LayerController::instance().clear();
    EXPECT_EQ(MDI_Shell::live, 0);
    EXPECT_EQ(core::AnimateManager::activeCount(), 0u);
    EXPECT_EQ(bar->numChildren(), 0);
}

}  // namespace
