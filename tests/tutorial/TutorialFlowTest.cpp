// The first-time tutorial over the main shell: a new player's start shows the
// step and points at its target, the target's click moves the step on and any
// other click name stops at the stage, the filter keeps every other press
// away and opens the skip warning, continue closes it, OK skips (the request
// still carrying the step), and a tear-down stops the guide to resume it.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "global/GlobalRef.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "messages/VossaC2SProto.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/support/FakeExchange.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "tutorial/GuideMc.h"
#include "tutorial/JiantouMc.h"
#include "tutorial/TutorialFlow.h"
#include "ui/Button.h"
#include "ui/LayerController.h"
#include "ui/SliderMC.h"
#include "ui/TabBarScene.h"
#include "ui/TopTip.h"
#include "ui/UiLayer.h"
#include "ui/WindowLayer.h"
#include "ui/WindowManager.h"
#include "ui/_LayerBase.h"
#include "view/dongfu/ShengjiWindow.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using global::PlayerGuideManager;
using tutorial::TutorialFlow;

// The target is the click name that moves its step on, and desc is the dialogue's text. Step 1001
// therefore waits for "btn_qiyu" and then becomes 1002. Node 0 is not a step: its text is what the
// skip warning shows. There is no row 1042, the number the guide reaches once 1041 is done.
constexpr const char* kSteps = R"(<root>
  <node id="0" target="" desc="确定跳过吗？"/>
  <node id="1001" target="btn_qiyu" desc="点击奇遇"/>
  <node id="1002" target="ItemFuben" desc="选择关卡"/>
  <node id="1004" target="closeShengliWindow" desc="胜利"/>
  <node id="1040" target="btn_qiyu" desc="继续冒险"/>
  <node id="1041" target="btn_queding" desc="完成"/>
</root>)";

// Brings up the main shell for a player at step 1001 with the tutorial already running, so each
// test starts at the first pointed target. The flow, the guide manager and the network classes are
// shared between tests, so SetUp and TearDown have to leave them as they found them.
class TutorialFlowTest : public MainShellTest {
protected:
    // The order matters. The step table, the fake exchanges, the stage and the flow must be in
    // place before enterGame, because entering with an unfinished step is what starts the guide;
    // no test calls startGuide for its first run.
    void SetUp() override {
        MainShellTest::SetUp();
        xmldata::XmlTableSource steps(kSteps);
        ASSERT_TRUE(steps.ok());
        xmldata::XMLDataManager::parseXml(steps, "xinshouyindao");
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        exchanges = std::make_unique<nettest::FakeExchanges>();
        global::GlobalRef::setStage(runtime->stage());
        TutorialFlow::install();
        msg::UserS2C player = shellPlayer();
        // The player's saved step selects where the guide begins; the tests rely on it being 1001.
        player.step = 1001;
        enterGame(player);
    }
    // The flow goes first, while the shell and stage it works on still exist, and the stage
    // reference is dropped only after the shell's own tear-down.
    void TearDown() override {
        TutorialFlow::reset();
        PlayerGuideManager::installFlow({});
        exchanges.reset();
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        MainShellTest::TearDown();
        global::GlobalRef::reset();
    }

    TutorialFlow& flow() { return TutorialFlow::getInstance(); }
    PlayerGuideManager& guide() { return PlayerGuideManager::getInstance(); }
    ui::TabBarScene& tabs() { return *ui::LayerController::instance().uiLayer()->tab_bar(); }
    void tick() { frames(16); }  // past the half-second tick
    // Press and release are given a frame each. The coordinates are the stage's, so a test can
    // press a bare spot as well as a button.
    void tapAt(double x, double y) {
        runtime->pointerDown(x, y);
        frames(1);
        runtime->pointerUp(x, y);
        frames(1);
    }
    // True only when both layers take input themselves and let their children take it. A guide
    // that ends with one of the four flags still off would leave the shell deaf, so the tests
    // check this after each way of closing the warning.
    bool shellHears() const {
        const auto& layers = ui::LayerController::instance();
        return layers.windowLayer()->mouseChildren() && layers.uiLayer()->mouseChildren() &&
               layers.windowLayer()->mouseEnabled() && layers.uiLayer()->mouseEnabled();
    }
    // The guide clips on the guide layer.
    static int clipsOnLayer() {
        // Counted by type, so anything else on the layer is ignored. A running guide gives 2 and
        // an ended one 0.
        int count = 0;
        for (const auto& child : ui::LayerController::instance().guideLayer()->children())
            if (dynamic_cast<tutorial::GuideMc*>(child.get()) ||
                dynamic_cast<tutorial::JiantouMc*>(child.get()))
                ++count;
        return count;
    }

    std::unique_ptr<nettest::FakeExchanges> exchanges;
};

TEST_F(TutorialFlowTest, ANewPlayerIsShownTheStepAndItsTargetMovesItOn) {
    ASSERT_TRUE(flow().running());
    const auto& layer = ui::LayerController::instance().guideLayer();
    ASSERT_EQ(clipsOnLayer(), 2);
    // The top child has the highest index: with two children it is 1, putting the dialogue at 0
    // and the arrow at 1.
    const int top = layer->numChildren() - 1;
    EXPECT_EQ(layer->getChildAt(top - 1), flow().guideMc());  // the arrow above the dialogue
    EXPECT_EQ(layer->getChildAt(top), flow().arrow());
    // The arrow's tip lies on the target's corner, so an arrow that took input could catch the
    // press meant for the target.
    EXPECT_FALSE(flow().arrow()->mouseEnabled());
    EXPECT_EQ(flow().guideMc()->desc(), "点击奇遇");
    EXPECT_EQ(flow().currentObj(), tabs().btn_qiyu());  // pointed at once

    tap(*tabs().btn_qiyu());
    EXPECT_EQ(guide().getCurrentStep(), 1002);
    EXPECT_FALSE(guide()._tutorialComplete);
    EXPECT_EQ(flow().guideMc()->desc(), "选择关卡");
    // The encounter map shows no stage row here: the ticks change nothing.
    tick();
    // Nothing matching step 1002's target is on show, so the last target found is kept rather than
    // cleared.
    EXPECT_EQ(flow().currentObj(), tabs().btn_qiyu());
    EXPECT_FALSE(flow().guideMc()->btn_jixu()->visible());

    // Setting the step directly does not redraw the guide; the following tick does.
    guide().setCurrentStep(1004);  // a hidden step: both clips go, the target stays
    tick();
    EXPECT_FALSE(flow().arrow()->visible() || flow().guideMc()->visible());
    EXPECT_EQ(flow().currentObj(), tabs().btn_qiyu());
}

TEST_F(TutorialFlowTest, AWrongClickNameStopsAtTheStageAndTheRightOneGoesOn) {
    std::vector<std::string> heard;
    // The cast needs exactly a std::string in the event's data; a bare const char* would make it
    // throw, hence the conversion where the click is built.
    runtime->stage().addEventListener(
        core::QorEvent::BUTTON_CLICK, rt::ListenerKey::unique(),
        [&](rt::Event& e) { heard.push_back(std::any_cast<std::string>(e.data)); });
    // Both clicks come from the same button, which is not the step's target, so only the name they
    // carry can decide. "btn_close" never reaches the listener above; "btn_qiyu" does and moves
    // 1001 to 1002.
    for (const char* name : {"btn_close", "btn_qiyu"}) {
        core::QorEvent click(core::QorEvent::BUTTON_CLICK, std::string(name), true);
        tabs().btn_meiren()->dispatchEvent(click);
    }
    EXPECT_EQ(heard, std::vector<std::string>{"btn_qiyu"});
    EXPECT_EQ(guide().getCurrentStep(), 1002);
}

TEST_F(TutorialFlowTest, FilterPassesOnlyInsideTheTargetAndTopTipLetsPressesThrough) {
    const rt::Rectangle r = tabs().btn_qiyu()->getBounds(&runtime->stage());
    EXPECT_TRUE(flow().passes(r.x, r.y));  // left and top edges are inside
    // The right and bottom edges are outside: a target at x 100 with width 50 takes 100 up to, but
    // not including, 150. The one-pixel shift on the other axis leaves a single edge under test.
    EXPECT_FALSE(flow().passes(r.x + r.width, r.y + 1));
    EXPECT_FALSE(flow().passes(r.x + 1, r.y + r.height));

    // Stands for any part of the stage that is not the target. Events are dispatched straight at
    // it, so whatever it records has got through the filter.
    auto probe = std::make_shared<rt::Sprite>();
    runtime->stage().addChild(probe);
    std::vector<std::string> reached;
    for (const std::string* type : {&core::QORTouchEvent::TOUCH_BEGIN, &core::QORTouchEvent::TOUCH_END,
                                    &core::QORTouchEvent::TOUCH_TAP})
        probe->addEventListener(*type, rt::ListenerKey::unique(),
                                [&reached](rt::Event& e) { reached.push_back(e.type()); });
    auto press = [&](const std::string& type) {
        rt::MouseEvent e(type, true, false, 5, 5);
        probe->dispatchEvent(e);
    };
    press(core::QORTouchEvent::TOUCH_BEGIN);
    press(core::QORTouchEvent::TOUCH_END);
    EXPECT_TRUE(reached.empty());
    // The tip needs a layer of its own to show on; hasShow is the state the filter is expected to
    // heed.
    auto top = std::make_shared<rt::Sprite>();
    runtime->stage().addChild(top);
    ui::TopTip::getInstance().setLayer(top);
    ui::TopTip::getInstance().showExitTip("退出吗？", [] {});
    ASSERT_TRUE(ui::TopTip::getInstance().hasShow());
    press(core::QORTouchEvent::TOUCH_BEGIN);
    press(core::QORTouchEvent::TOUCH_END);
    press(core::QORTouchEvent::TOUCH_TAP);  // no exception for the click: it opens the warning
    EXPECT_EQ(reached,
              (std::vector<std::string>{core::QORTouchEvent::TOUCH_BEGIN, core::QORTouchEvent::TOUCH_END}));
    EXPECT_TRUE(guide()._warning);
    // TearDown does not reset the tip, so it is done here to keep it from showing in the next
    // test.
    ui::TopTip::reset();
}

TEST_F(TutorialFlowTest, ResultWindowsLetEveryPressPassAndAFakeClickMovesTheStepOn) {
    EXPECT_FALSE(flow().passes(600, 100));
    // The point 600, 100 is outside the target. It passes only while the window is open, and the
    // answer changes at once, without a tick in between.
    const auto levelUp = ui::WindowManager::getWindowByClass<view::ShengjiWindow>();
    levelUp->open();
    EXPECT_TRUE(flow().passes(600, 100));
    levelUp->close();
    EXPECT_FALSE(flow().passes(600, 100));

    ui::SliderMC::installFadeButtonClick();
    guide().createFadeButtonClick("closeShengliWindow");  // not this step's
    EXPECT_EQ(guide().getCurrentStep(), 1001);
    guide().createFadeButtonClick("btn_qiyu");
    EXPECT_EQ(guide().getCurrentStep(), 1002);
    // The fixture's tear-down leaves the click dispatcher alone, so the test that installed it
    // removes it.
    PlayerGuideManager::installClickDispatcher(nullptr);
}

TEST_F(TutorialFlowTest, TheArrowMovesOntoTheTargetInThreeTenthsOfASecond) {
    const auto& arrow = *flow().arrow();
    // Measured in the guide layer's space, where the arrow's own x and y live, so the two can be
    // compared directly.
    const rt::Rectangle r = tabs().btn_qiyu()->getBounds(ui::LayerController::instance().guideLayer().get());
    // The tab lies left of the centre and low: its right and top edges, turned -90.
    frames(5);
    // Halfway through, the arrow is still above the target's top edge; five frames later it must
    // stand exactly on the corner.
    EXPECT_GT(arrow.y(), 480);
    EXPECT_LT(arrow.y(), r.y);
    frames(5);
    EXPECT_DOUBLE_EQ(arrow.x(), r.x + r.width);
    EXPECT_DOUBLE_EQ(arrow.y(), r.y);
    EXPECT_DOUBLE_EQ(arrow.rotation(), -90);
}

TEST_F(TutorialFlowTest, ATapBesideTheTargetWarnsContinueClosesAndOkSkips) {
    const double x = tabs().btn_qiyu()->getBounds(&runtime->stage()).x - 200;
    tapAt(x, 600);
    ASSERT_TRUE(guide()._warning);
    // The reference stays good while the flow holds the clip, which covers the warning and the
    // return to the step.
    const auto& dialogue = *flow().guideMc();
    EXPECT_DOUBLE_EQ(dialogue.y(), 0);
    EXPECT_EQ(dialogue.desc(), "确定跳过吗？");
    EXPECT_TRUE(dialogue.btn_jixu()->visible() && dialogue.btn_queding()->visible());
    // The warning turns the shell off, so that only the dialogue's two buttons can answer.
    EXPECT_FALSE(shellHears());
    tick();  // the pointing pauses
    EXPECT_DOUBLE_EQ(dialogue.y(), 0);

    tap(*dialogue.btn_jixu()->view());
    EXPECT_FALSE(guide()._warning);
    EXPECT_TRUE(shellHears());
    EXPECT_EQ(dialogue.desc(), "点击奇遇");
    EXPECT_FALSE(dialogue.btn_jixu()->visible() || dialogue.btn_queding()->visible());

    tapAt(x, 600);
    ASSERT_TRUE(guide()._warning);
    // Entering the game may already have sent requests, so the skip is found by its place after
    // this count.
    const std::size_t before = exchanges->size();
    tap(*flow().guideMc()->btn_queding()->view());
    ASSERT_EQ(exchanges->size(), before + 1);
    const msg::VossaC2SProto skip = exchanges->request(before);
    EXPECT_EQ(skip.req, "SkipYindaoHandler");
    ASSERT_TRUE(skip.yinDao);
    EXPECT_EQ(skip.yinDao->step, 1001);
    EXPECT_TRUE(guide()._tutorialComplete);
    EXPECT_FALSE(guide()._warning);
    EXPECT_FALSE(flow().running());
    EXPECT_TRUE(shellHears());
    EXPECT_EQ(clipsOnLayer(), 0);

    // Once the guide is complete, an ordinary request no longer carries the tutorial step.
    net::C2SEmitter::sendMessage("CardSellHandler", {});
    EXPECT_FALSE(exchanges->request(exchanges->size() - 1).yinDao);
    // A completed tutorial refuses to start again, unlike one stopped by PlayerGuideShield.
    guide().startGuide();
    EXPECT_FALSE(flow().running());
}

TEST_F(TutorialFlowTest, ShieldClosesTheWarningAndTheNextStartResumesTheStep) {
    tapAt(20, 600);
    ASSERT_TRUE(guide()._warning);
    // Stops the guide without completing it: the clips go and the shell hears again, but step 1001
    // remains for the next start.
    guide().PlayerGuideShield();
    EXPECT_FALSE(flow().running());
    EXPECT_FALSE(guide()._warning);
    EXPECT_TRUE(shellHears());
    EXPECT_EQ(clipsOnLayer(), 0);
    EXPECT_EQ(flow().currentObj(), tabs().btn_qiyu());  // kept through the stop

    guide().startGuide();
    ASSERT_TRUE(flow().running());
    EXPECT_FALSE(guide()._warning);
    EXPECT_EQ(flow().guideMc()->desc(), "点击奇遇");
    EXPECT_EQ(guide().getCurrentStep(), 1001);
}

TEST_F(TutorialFlowTest, TheFinalStepPointsAtTheDialoguesOkWhichEndsTheGuide) {
    // Jumps to the step before the last, whose target is again btn_qiyu, so a real tap makes the
    // move to 1041.
    guide().setCurrentStep(1040);
    tap(*tabs().btn_qiyu());
    EXPECT_EQ(guide().getCurrentStep(), 1041);
    EXPECT_TRUE(guide()._tutorialComplete);  // complete while the final dialogue shows
    tick();
    const auto dialogue = flow().guideMc();
    EXPECT_EQ(dialogue->desc(), "完成");
    EXPECT_DOUBLE_EQ(dialogue->y(), 0);
    EXPECT_TRUE(dialogue->btn_queding()->visible());
    EXPECT_FALSE(dialogue->btn_jixu()->visible());
    // The last target is found inside the guide's own dialogue rather than in the shell.
    EXPECT_EQ(flow().currentObj(), dialogue->btn_queding()->view());

    tap(*dialogue->btn_queding()->view());
    // The OK's click counts as the step's target, so 1041 moves on to 1042 and the guide ends
    // there.
    EXPECT_EQ(guide().getCurrentStep(), 1042);
    EXPECT_FALSE(flow().running());
    EXPECT_EQ(clipsOnLayer(), 0);
}

}  // namespace
