// The level guides over the main shell: the offer's start jumps and points,
// the step's click name moves it on, the wheel's events move the wheel steps
// and insert the chest's step, the hidden and own-OK steps, any click ending
// the bond guide's last step, the result windows' pass, the skip that sends
// nothing, the adventure's end flag and the stop that a tear-down runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CoreViewEvent.h"
#include "core/QorEvent.h"
#include "global/GlobalRef.h"
#include "global/LevelGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/ViewDispatcher.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/support/FakeExchange.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "tutorial/GuideMc.h"
#include "tutorial/JiantouMc.h"
#include "tutorial/LevelGuideFlow.h"
#include "ui/Button.h"
#include "ui/LayerController.h"
#include "ui/WindowLayer.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "ui/_LayerBase.h"
#include "view/common/Registration.h"
#include "view/common/ViewControl.h"
#include "view/dongfu/Wnd_DongfuScene.h"
#include "view/qiyu/ShibaiWindow.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using global::LevelGuideManager;
using tutorial::LevelGuideFlow;

constexpr const char* kWarning = R"(<root><node id="0" target="" desc="确定跳过吗？"/></root>)";
constexpr const char* kSteps = R"(<root>
  <node id="6001" target="" desc="技能开启"/>
  <node id="6002" target="btn_1" desc="打开技能"/>
  <node id="6003" target="btn_2" desc="技能合成"/>
  <node id="20006" target="btn_queding" desc="金矿完成"/>
  <node id="5005" target="showzhuangpan" desc="转盘"/>
  <node id="5006" target="btn_shilian" desc="第二关"/>
  <node id="5007" target="showzhuangpan" desc="转盘"/>
  <node id="5008" target="btn_shilian" desc="第三关"/>
  <node id="5012" target="btn_shilian" desc="最后一关"/>
  <node id="5000001" target="btn_rewardQueding" desc="领取宝箱"/>
  <node id="15204" target="" desc="布阵中"/>
  <node id="15303" target="stage" desc="羁绊属性"/>
  <node id="1000002" target="btn_bianqian" desc="变强"/>
</root>)";

class LevelGuideFlowTest : public MainShellTest {
protected:
    void SetUp() override {
        MainShellTest::SetUp();
        for (const auto& [xml, name] :
             {std::pair{kWarning, "xinshouyindao"}, std::pair{kSteps, "xinshouyindao_lv"}}) {
            xmldata::XmlTableSource table(xml);
            ASSERT_TRUE(table.ok());
            xmldata::XMLDataManager::parseXml(table, name);
        }
        setConstant("jineng_lv", "9");  // the shell player's level
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        exchanges = std::make_unique<nettest::FakeExchanges>();
        global::GlobalRef::setStage(runtime->stage());
        enterGame();
        view::installCommonHooks();  // the fake clicks and the guide's source
        LevelGuideFlow::install();
        view::ViewControl::xinshouMaoxianAlert = false;
        ASSERT_TRUE(LevelGuideManager::hasLevelGuide());
        LevelGuideManager::startGuide();
        ASSERT_TRUE(flow().running());
    }
    void TearDown() override {
        LevelGuideFlow::reset();
        LevelGuideManager::installStarter(nullptr);
        LevelGuideManager::installStopper(nullptr);
        LevelGuideManager::installClickDispatcher(nullptr);
        LevelGuideManager::installSource({});
        LevelGuideManager::reset();
        view::ViewControl::xinshouMaoxianAlert = false;
        exchanges.reset();
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        MainShellTest::TearDown();
        global::GlobalRef::reset();
    }

    LevelGuideFlow& flow() { return LevelGuideFlow::getInstance(); }
    void tick() { frames(16); }  // past the half-second tick
    void tapAt(double x, double y) {
        runtime->pointerDown(x, y);
        frames(1);
        runtime->pointerUp(x, y);
        frames(1);
    }
    void fakeClick(const std::string& name) { LevelGuideManager::createFadeButtonClick(name); }
    static void wheel(const std::string& type) {
        core::CoreViewEvent event(type);
        lightmvc::Context::getInsance().viewDispatcher().dispatchEvent(event);
    }
    // Places the running guide at the step; the next tick shows and points it.
    void at(int step) {
        LevelGuideManager::setCurrentStep(step);
        tick();
    }
    static int clipsOnLayer() {
        int count = 0;
        for (const auto& child : ui::LayerController::instance().guideLayer()->children())
            if (dynamic_cast<tutorial::GuideMc*>(child.get()) ||
                dynamic_cast<tutorial::JiantouMc*>(child.get()))
                ++count;
        return count;
    }
    std::shared_ptr<view::Wnd_DongfuScene> home() const {
        return std::dynamic_pointer_cast<view::Wnd_DongfuScene>(
            scene(ui::WindowManager_New::DongfuSceneWindow));
    }

    std::unique_ptr<nettest::FakeExchanges> exchanges;
};

TEST_F(LevelGuideFlowTest, TheStartJumpsHomePointsAtTheSkillDrawerAndItsClickMovesOn) {
    EXPECT_TRUE(LevelGuideManager::isGuiding());
    EXPECT_EQ(LevelGuideManager::currentStep(), 6002);
    EXPECT_EQ(flow().guideMc()->desc(), "打开技能");
    ASSERT_TRUE(home());
    EXPECT_EQ(flow().currentObj(), home()->skillLabel());

    EXPECT_FALSE(LevelGuideManager::hasLevelGuide());  // no second offer; the step stays
    EXPECT_EQ(LevelGuideManager::currentStep(), 6002);
    fakeClick("btn_close");  // another name stops at the stage
    EXPECT_EQ(LevelGuideManager::currentStep(), 6002);
    fakeClick("btn_1");
    EXPECT_EQ(LevelGuideManager::currentStep(), 6003);
    EXPECT_EQ(flow().guideMc()->desc(), "技能合成");
    tick();
    EXPECT_EQ(flow().currentObj(), home()->skillHecheng());

    at(20006);  // the last step: the dialogue's own OK, lower down
    const auto dialogue = flow().guideMc();
    EXPECT_DOUBLE_EQ(dialogue->y(), LevelGuideFlow::LowDialogueY);
    EXPECT_TRUE(dialogue->btn_queding()->visible());
    EXPECT_EQ(flow().currentObj(), dialogue->btn_queding()->view());
    tap(*dialogue->btn_queding()->view());
    EXPECT_FALSE(flow().running());
    EXPECT_FALSE(LevelGuideManager::isGuiding());
    EXPECT_EQ(clipsOnLayer(), 0);
    EXPECT_EQ(exchanges->size(), 0u);  // nothing of a level guide is sent
}

TEST_F(LevelGuideFlowTest, TheWheelMovesItsStepsAndAChestInsertsItsStep) {
    at(5005);
    EXPECT_FALSE(flow().arrow()->visible());
    EXPECT_TRUE(flow().guideMc()->visible());
    EXPECT_DOUBLE_EQ(flow().guideMc()->y(), LevelGuideFlow::WheelDialogueY);

    wheel(core::CoreViewEvent::ZhuanpanJiangli);  // a chest: its step comes first
    EXPECT_EQ(LevelGuideManager::currentStep(), LevelGuideManager::ChestStep);
    EXPECT_EQ(flow().guideMc()->desc(), "领取宝箱");
    wheel(core::CoreViewEvent::HideZhuanpan);  // the reward window's close callback: nothing
    EXPECT_EQ(LevelGuideManager::currentStep(), LevelGuideManager::ChestStep);
    fakeClick("btn_rewardQueding");
    EXPECT_EQ(LevelGuideManager::minorStep(), -1);
    EXPECT_EQ(LevelGuideManager::currentStep(), 5006);

    wheel(core::CoreViewEvent::HideZhuanpan);  // not a wheel step
    EXPECT_EQ(LevelGuideManager::currentStep(), 5006);
    at(5007);
    wheel(core::CoreViewEvent::HideZhuanpan);  // no chest: the wheel's close moves on
    EXPECT_EQ(LevelGuideManager::currentStep(), 5008);

    at(5012);
    fakeClick("btn_shilian");  // the adventure ends with its exit prompt's flag
    EXPECT_TRUE(view::ViewControl::xinshouMaoxianAlert);
    EXPECT_FALSE(flow().running());
    EXPECT_EQ(LevelGuideManager::mainStep(), 5013);
}

TEST_F(LevelGuideFlowTest, TheLineUpWaitHidesEverythingAndTheBondsLastStepEndsOnAnyClick) {
    at(15204);
    EXPECT_FALSE(flow().arrow()->visible() || flow().guideMc()->visible());
    EXPECT_FALSE(flow().currentObj());
    EXPECT_TRUE(flow().passes(3, 3));

    at(15303);
    EXPECT_TRUE(flow().guideMc()->visible());
    EXPECT_DOUBLE_EQ(flow().guideMc()->y(), LevelGuideFlow::LowDialogueY);
    EXPECT_FALSE(flow().guideMc()->btn_queding()->visible());
    EXPECT_FALSE(flow().arrow()->visible());  // no card detail window
    tapAt(30, 700);
    EXPECT_FALSE(flow().running());
    EXPECT_EQ(LevelGuideManager::mainStep(), 15304);
}

TEST_F(LevelGuideFlowTest, TheDefeatWindowPassesPressesExceptDuringTheUpgradeGuide) {
    EXPECT_FALSE(flow().passes(3, 3));
    ui::WindowManager::getWindowByClass<view::ShibaiWindow>()->open();
    frames(1);
    EXPECT_TRUE(flow().passes(3, 3));
    at(1000002);
    EXPECT_FALSE(flow().passes(3, 3));
    // The get-stronger button alone, the dialogue hidden once aimed.
    EXPECT_TRUE(flow().arrow()->visible());
    EXPECT_FALSE(flow().guideMc()->visible());
}

TEST_F(LevelGuideFlowTest, TheWarningsOkEndsTheGuideAndSendsNothing) {
    ASSERT_FALSE(flow().passes(30, 700));
    tapAt(30, 700);  // beside the drawer
    const auto dialogue = flow().guideMc();
    ASSERT_TRUE(dialogue->btn_queding()->visible());
    EXPECT_EQ(dialogue->desc(), "确定跳过吗？");
    tap(*dialogue->btn_queding()->view());
    EXPECT_FALSE(flow().running());
    EXPECT_FALSE(LevelGuideManager::isGuiding());
    EXPECT_EQ(exchanges->size(), 0u);
    const auto& layers = ui::LayerController::instance();
    EXPECT_TRUE(layers.windowLayer()->mouseChildren());
    EXPECT_EQ(clipsOnLayer(), 0);
}

TEST_F(LevelGuideFlowTest, AStopEndsTheGuideKeepsTheStepAndHearsNothingMore) {
    wheel(core::CoreViewEvent::ZhuanpanJiangli);
    EXPECT_EQ(LevelGuideManager::currentStep(), 6002);  // not an adventure step
    tapAt(30, 700);
    LevelGuideManager::stopGuide();  // the tear-down before a battle or a reload
    EXPECT_FALSE(flow().running());
    EXPECT_FALSE(LevelGuideManager::isGuiding());
    EXPECT_TRUE(ui::LayerController::instance().windowLayer()->mouseChildren());
    EXPECT_EQ(clipsOnLayer(), 0);
    fakeClick("btn_1");
    EXPECT_EQ(LevelGuideManager::currentStep(), 6002);
    // A level-up while no guide runs offers the level's guide again.
    EXPECT_TRUE(LevelGuideManager::hasLevelGuide());
}

}  // namespace
