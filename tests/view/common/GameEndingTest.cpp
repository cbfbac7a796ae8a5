#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "core/CoreEvent.h"
#include "core/TimerManager.h"
#include "gamevo/GameVOManager.h"
#include "global/GlobalRef.h"
#include "lightmvc/Context.h"
#include "lightmvc/IModuleConfig.h"
#include "lightmvc/ModuleManager.h"
#include "net/S2CHanlder.h"
#include "runtime/DeviceInfo.h"
#include "runtime/Geometry.h"
#include "runtime/MovieClip.h"
#include "runtime/SoundManager.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/Tween.h"
#include "ui/Button.h"
#include "ui/DisplayStack.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/TopTip.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowLayer.h"
#include "ui/WindowManager.h"
#include "ui/_LayerBase.h"
#include "ui/_McBase.h"
#include "view/common/GameClearHooks.h"
#include "view/common/GameRefreshControl.h"
#include "view/common/RefreshView.h"
#include "view/common/Util.h"

namespace {

using view::GameClearHooks;
using view::GameRefreshControl;
using view::RefreshView;
using view::Util;

// A module "coremodule" that only notes its loads and unloads.
class NotingModule : public lightmvc::IModuleConfig {
public:
    explicit NotingModule(std::vector<std::string>& notes) : notes_(notes) {}
    void registerMVC() override { notes_.push_back("load coremodule"); }
    void unRegisterMVC() override { notes_.push_back("unload coremodule"); }
    void destroy() override {}

private:
    std::vector<std::string>& notes_;
};

// A view on the top layer whose destory fails.
class FailingView : public ui::_McBase {
public:
    void destory() override { throw std::runtime_error("cannot"); }
};

class CountingView : public ui::_McBase {
public:
    explicit CountingView(int& count) : count_(count) {}
    void destory() override {
        ++count_;
        ui::_McBase::destory();
    }

private:
    int& count_;
};

class GameEndingTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        GameClearHooks::reset();
        GameRefreshControl::reset();
        rt::DeviceInfo::reset();
        lightmvc::ModuleManager::reset();
        root = std::make_shared<rt::Sprite>();
        top = std::make_shared<rt::Sprite>();
        runtime->stage().addChild(root);
        runtime->stage().addChild(top);
        global::GlobalRef::root = root;
        global::GlobalRef::topLayer = top;
        ui::TopTip::getInstance().setLayer(top);
        ui::initDisplayStack(*root);
        lightmvc::ModuleManager::getInstance().registerModule("coremodule", [this] {
            return std::unique_ptr<lightmvc::IModuleConfig>(new NotingModule(notes));
        });
        GameClearHooks::installClearModel([this] { notes.push_back("clearModel"); });
        GameClearHooks::installMainShellReinit([this] { notes.push_back("reinit"); });
        GameClearHooks::installBeforeExit([this] { notes.push_back("beforeExit"); });
    }
    void TearDown() override {
        GameClearHooks::reset();
        GameRefreshControl::reset();
        ui::TopTip::reset();
        lightmvc::ModuleManager::reset();
        rt::DeviceInfo::reset();
        gamevo::GameVOManager::getInstance().reset();
        global::GlobalRef::topLayer.reset();
        ViewTest::TearDown();
    }
    void runMs(int ms) {
        for (int t = 0; t < ms; t += 20) {
            runtime->advance(20);
            runtime->frame();
        }
    }
    const std::vector<int>& exits() const { return rt::DeviceInfo::instance().exitRequests(); }
    bool soundsStopped() const {
        const auto& log = rt::SoundManager::getInstance().log();
        return !log.empty() && log.back() == "stopAll";
    }

    std::shared_ptr<rt::Sprite> root;
    std::shared_ptr<rt::Sprite> top;
    std::vector<std::string> notes;
};

TEST_F(GameEndingTest, ExitGameEndsAfterTheDelayWithTheNoticeShown) {
    struct Case {
        double delay;
        int msBeforeEnd;
    } cases[] = {{0.5, 500}, {0, 0}, {-1, 0}, {1, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        rt::DeviceInfo::reset();
        notes.clear();
        GameRefreshControl::setRefreshFlag(true);
        const int before = root->numChildren();
        Util::exitGame(c.delay);
        EXPECT_FALSE(GameRefreshControl::refreshFlag());
        EXPECT_EQ(notes, std::vector<std::string>{"beforeExit"});
        EXPECT_TRUE(soundsStopped());
        ASSERT_EQ(root->numChildren(), before + 1);
        EXPECT_EQ(root->getChildAt(before)->name(), "window_dengchu_tishi");
        if (c.msBeforeEnd > 0) {
            runMs(c.msBeforeEnd - 40);
            EXPECT_TRUE(exits().empty());
            runMs(80);
        }
        EXPECT_EQ(exits(), std::vector<int>{0});
        root->removeChildAt(before);
    }
}

TEST_F(GameEndingTest, AFailingBeforeExitHookDoesNotStopTheEnd) {
    GameClearHooks::installBeforeExit([] { throw std::runtime_error("channel down"); });
    Util::exitGame(0);
    EXPECT_EQ(exits(), std::vector<int>{0});
}

TEST_F(GameEndingTest, ClearTopTipDestroysEverythingAndForgetsTheDialog) {
    int destroyed = 0;
    bool okRan = false;
    ui::TopTip::getInstance().showExitTip("问题", [&] { okRan = true; });
    top->addChild(std::make_shared<CountingView>(destroyed));
    top->addChild(std::make_shared<FailingView>());
    top->addChild(std::make_shared<rt::Sprite>());  // nothing to destroy
    top->addChild(std::make_shared<CountingView>(destroyed));

    Util::clearTopTip();
    EXPECT_EQ(notes, std::vector<std::string>{"reinit"});
    EXPECT_EQ(top->numChildren(), 0);
    EXPECT_EQ(destroyed, 2);
    // The dialog's flag goes with it, so the tutorial swallows presses again;
    // the next show brings the dialog back on the layer.
    EXPECT_FALSE(ui::TopTip::getInstance().hasShow());
    ui::TopTip::getInstance().showExitTip("新的");
    EXPECT_EQ(ui::TopTip::getInstance().dialog()->parent(), top.get());
    EXPECT_EQ(ui::TopTip::getInstance().descField()->text(), "新的");
    EXPECT_FALSE(okRan);
}

TEST_F(GameEndingTest, ClearGameLeavesEmptyLayersAndTwiceTheSame) {
    auto& layers = ui::LayerController::instance();
    // What a layer holds when it is new: its own content and nothing else.
    const int freshContent = layers.windowLayer()->scene()->numChildren();
    layers.windowLayer()->addChild(std::make_shared<rt::Sprite>());
    core::TimerManager::init();
    lightmvc::ModuleManager::getInstance().loadmodule("coremodule");
    int dispatched = 0;
    net::S2CHanlder::instance().message_SN.add([&](const std::string&) { ++dispatched; });
    const auto oldWindows = layers.windowLayer();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        notes.clear();
        Util::clearGame();
        EXPECT_EQ(notes, round == 0 ? (std::vector<std::string>{"unload coremodule", "clearModel"})
                                    : std::vector<std::string>{"clearModel"});
        ASSERT_TRUE(layers.newWindowLayer());
        EXPECT_NE(layers.windowLayer(), oldWindows);
        // Each layer holds only its own content, as a new one does.
        for (const auto& layer : {layers.newWindowLayer(), layers.windowLayer()}) {
            EXPECT_EQ(layer->numChildren(), 1);
            EXPECT_EQ(layer->scene()->numChildren(), freshContent);
            EXPECT_EQ(layer->parent(), root.get());
        }
        EXPECT_FALSE(ui::WindowManager::hasWindowOpen());
        EXPECT_FALSE(lightmvc::ModuleManager::getInstance().checkLoad("coremodule"));
        EXPECT_FALSE(gamevo::GameVOManager::getInstance().hasContent());
        EXPECT_EQ(core::TimerManager::count(), 0u);
        net::S2CHanlder::instance().message_SN.dispatch("x");
        EXPECT_EQ(dispatched, 0);
    }
}

TEST_F(GameEndingTest, TheBattleSwitchsStepsRunInPlaceOfTheDefaults) {
    GameClearHooks::installBattleSwitchClearing({[this] { notes.push_back("views"); },
                                                 [this] { notes.push_back("battleView"); },
                                                 [this] { notes.push_back("outOfBattle"); }});
    Util::clearGame();
    EXPECT_EQ(notes, (std::vector<std::string>{"views", "battleView", "clearModel", "outOfBattle"}));
    // The stack it left stands: the defaults did not run.
    EXPECT_TRUE(ui::LayerController::instance().newWindowLayer());
}

TEST_F(GameEndingTest, FlyMovesOnTheFloatLayerThenFades) {
    auto icon = std::make_shared<rt::Sprite>();
    icon->graphics().beginFill(0xff0000);
    icon->graphics().drawRect(0, 0, 10, 10);
    bool done = false;
    Util::fly(icon, rt::Rectangle{100, 200, 40, 40}, rt::Rectangle{500, 800, 60, 20}, [&] { done = true; });
    const auto& floatLayer = ui::LayerController::instance().floatLayer();
    EXPECT_EQ(icon->parent(), floatLayer.get());  // the layer itself, not its content
    EXPECT_DOUBLE_EQ(icon->width(), 40);
    Util::flow("a floating text does not stop it");
    runMs(520);
    EXPECT_NEAR(icon->x(), 510, 0.5);  // the target's centre less half the icon
    EXPECT_NEAR(icon->y(), 790, 0.5);
    EXPECT_GT(icon->alpha(), 0.9);
    EXPECT_FALSE(done);
    runMs(520);
    EXPECT_TRUE(done);
    EXPECT_EQ(icon->parent(), nullptr);

    // With the layers down nothing flies and the busy mask calls are harmless.
    ui::LayerController::instance().clear();
    auto other = std::make_shared<rt::Sprite>();
    Util::fly(other, {}, {}, [&] { done = false; });
    Util::showWebWait();
    Util::hideWebWait();
    EXPECT_EQ(other->parent(), nullptr);
    EXPECT_TRUE(done);
}

TEST_F(GameEndingTest, TheBusyMaskShowsOnTheNetworkLayer) {
    Util::showWebWait();
    EXPECT_TRUE(ui::LayerController::instance().webWaiterLayer()->isWaiting());
    Util::hideWebWait();
    EXPECT_FALSE(ui::LayerController::instance().webWaiterLayer()->isWaiting());
}

TEST_F(GameEndingTest, ThePressEffectShrinksAndComesBack) {
    auto button = std::make_shared<rt::Sprite>();
    button->graphics().beginFill(0x00ff00);
    button->graphics().drawRect(0, 0, 100, 100);
    button->setX(100);
    button->setY(100);
    runtime->stage().addChild(button);
    Util::setDiaplayButtonEffect(button);
    Util::setDiaplayButtonEffect(button);  // again: one effect
    EXPECT_TRUE(Util::hasDiaplayButtonEffect(*button));

    runtime->pointerDown(150, 150);
    runMs(340);
    EXPECT_NEAR(button->scaleX(), 0.8, 1e-9);
    EXPECT_NEAR(button->scaleY(), 0.8, 1e-9);
    runtime->pointerUp(600, 900);  // a release anywhere
    runMs(340);
    EXPECT_NEAR(button->scaleX(), 1, 1e-9);

    Util::killDiaplayButtonEffect(*button);
    EXPECT_FALSE(Util::hasDiaplayButtonEffect(*button));
    runtime->pointerDown(150, 150);
    runMs(340);
    EXPECT_NEAR(button->scaleX(), 1, 1e-9);
    runtime->pointerUp(150, 150);
    frames(1);
}

}  // namespace
