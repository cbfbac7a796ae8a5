// The tutorial's pointing over the screens a new player walks through: for
// each step the scene or window it waits for is opened, the tick makes the
// step's control the current target and puts the arrow on the corner facing
// the screen's centre, and a tap on that control (or the click its screen
// reports) moves the step on. Before the screen is there a tick changes
// nothing; hidden steps hide both clips and keep the target.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/QorEvent.h"
#include "core/TimerManager.h"
#include "gamevo/GameVOManager.h"
#include "global/GlobalRef.h"
#include "global/PlayerGuideManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/BattleModel.h"
#include "models/CopyBoxModel.h"
#include "models/ItemModel.h"
#include "models/MapModel.h"
#include "models/ShoujiModel.h"
#include "models/UserModel.h"
#include "models/XuanxiuModel_V2.h"
#include "models/YunshiModel.h"
#include "net/TimerModel.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "tutorial/GuideMc.h"
#include "tutorial/JiantouMc.h"
#include "tutorial/TutorialFlow.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/SliderMC.h"
#include "ui/TabBarScene.h"
#include "ui/UiLayer.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/DazaoWindow.h"
#include "view/dongfu/MDI_Dazao.h"
#include "view/dongfu/Wnd_DongfuScene.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/ChooseChuzhenWindow.h"
#include "view/meiren/GenghuanChooseWindow.h"
#include "view/meiren/GrowthWindows.h"
#include "view/meiren/Item_ChooseChuzhen_MeirenScene.h"
#include "view/meiren/MDI_Buzhen.h"
#include "view/meiren/MDI_ChooseChuzhen.h"
#include "view/meiren/MDI_Genhuan.h"
#include "view/meiren/MeirenFixture.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "view/meiren/ZhuangbeiChooseItem.h"
#include "view/qiyu/CampaignWindows.h"
#include "view/qiyu/CopyWindow.h"
#include "view/qiyu/Item_Copy_QiyuScene.h"
#include "view/qiyu/MDI_Copy.h"
#include "view/qiyu/MDI_Qiyu.h"
#include "view/qiyu/MDI_QiyuChushou.h"
#include "view/qiyu/QiyuChushouWindow.h"
#include "view/qiyu/QiyuWindow.h"
#include "view/qiyu/Wnd_QiyuScene.h"
#include "view/xuanxiu/XuanxiuMediators.h"
#include "view/xuanxiu/XuanxiuWindows.h"
#include "xmldata/XMLDataManager.h"

namespace {

using global::PlayerGuideManager;
using tutorial::TutorialFlow;
using Target = std::shared_ptr<rt::DisplayObject>;
using Scenes = ui::WindowManager_New;

// A fixed start time for the timer model, so each case begins from the same value.
constexpr double kNow = 1.7e12;

// The click name each step's row waits for.
const std::map<int, std::string>& clickNames() {
    // The keys run from 1001 to 1041 without a gap, and names repeat: 1001, 1017 and 1040 wait for
    // btn_qiyu. A name therefore does not tell which step it belongs to; look up by step. SetUp
    // builds the tutorial table from this map and the hidden-step test reads its clicks from it,
    // so both change together.
    static const std::map<int, std::string> names = {{1001, "btn_qiyu"},
                                                     {1002, "ItemFuben"},
                                                     {1003, "btn_tiaozhan"},
                                                     {1004, "closeShengliWindow"},
                                                     {1005, "btn_meiren"},
                                                     {1006, "btn_xuanxiu"},
                                                     {1007, "btn_haixuan"},
                                                     {1008, "btn_chouqu"},
                                                     {1009, "chouqu"},
                                                     {1010, "closeHuodeKapai"},
                                                     {1011, "btn_close"},
                                                     {1012, "btn_close"},
                                                     {1013, "btn_buzhen"},
                                                     {1014, "buzhenItem2"},
                                                     {1015, "btn_choose"},
                                                     {1016, "btn_queding"},
                                                     {1017, "btn_qiyu"},
                                                     {1018, "ItemFuben"},
                                                     {1019, "btn_tiaozhan"},
                                                     {1020, "closeShengliWindow"},
                                                     {1021, "closeShengjiWindow"},
                                                     {1022, "ItemFuben"},
                                                     {1023, "btn_tiaozhan"},
                                                     {1024, "closeShengliWindow"},
                                                     {1025, "btn_goumai"},
                                                     {1026, "btn_queding"},
                                                     {1027, "btn_chushou"},
                                                     {1028, "btn_queding"},
                                                     {1029, "ItemFuben"},
                                                     {1030, "btn_tiaozhan"},
                                                     {1031, "closeShengliWindow"},
                                                     {1032, "closeHuodeKapai"},
                                                     {1033, "btn_dongfu"},
                                                     {1034, "btn_1"},
                                                     {1035, "btn_2"},
                                                     {1036, "btn_dazao"},
                                                     {1037, "btn_meiren"},
                                                     {1038, "pos_wuqi"},
                                                     {1039, "btn_choose"},
                                                     {1040, "btn_qiyu"},
                                                     {1041, "btn_queding"}};
    return names;
}

// Fixture for a player standing at step 1001 with a running guide. SetUp fills the tables, maps
// mediators and models, merges one server record and starts the guide; the tests then jump to a
// step with setCurrentStep, bring up its screen, let a tick pass and compare the flow's target
// with the real control. The first test also calls TearDown and SetUp itself between its cases, so
// whatever SetUp installs must be undone in TearDown.
class TutorialPointingTest : public MeirenTest {
protected:
    void SetUp() override {
        // The base fixture goes first: the next line already needs its runtime and stage.
        MeirenTest::SetUp();
        global::GlobalRef::setStage(runtime->stage());
        core::TimerManager::init();
        // The row with id 0 is no step of clickNames. The loop adds 41 step rows after it, in
        // ascending order because the map is sorted, for 42 rows in the table.
        std::vector<Row> steps{{{"id", "0"}, {"target", ""}, {"desc", "跳过吗？"}}};
        for (const auto& [step, name] : clickNames())
            steps.push_back(
                {{"id", std::to_string(step)}, {"target", name}, {"desc", "第" + std::to_string(step)}});
        parseTable("xinshouyindao", std::move(steps));
        stageTables();
        // These ids are used again further on: 1005 is the reward of the copy box and the item put
        // up for sale at step 1027, while 4001 and 4002 are the materials the weapon row asks for.
        parseTable("item",
                   {{{"id", "1005"},
                     {"name", "进化丹"},
                     {"tag", "jinhua"},
                     {"sell_price", "300"},
                     {"sell_type", "money"},
                     {"icon", "i2"},
                     {"star", "2"}},
                    {{"id", "4001"}, {"name", "玄铁"}, {"icon", "i3"}, {"star", "2"}, {"type", "cailiao"}},
                    {{"id", "4002"}, {"name", "精钢"}, {"icon", "i3"}, {"star", "2"}, {"type", "cailiao"}}});
        // The weapon the forge step makes: its page is the forge window's first.
        parseTable("equipDazao", {{{"id", "2001"},
                                   {"type", "wuqi"},
                                   {"cailiao1", "4001"},
                                   {"cailiao1_num", "3"},
                                   {"cailiao2", "4002"},
                                   {"cailiao2_num", "2"},
                                   {"price", "5000"}}});
        // Id 2 has to match the chest record below and the getCopyBoxDataById(2) call of step
        // 1025. The price of 500 is well inside the player's 50000.
        parseTable("copy_box", {{{"id", "2"},
                                 {"tag", "buy"},
                                 {"reward_item", "1005"},
                                 {"reward_item_num", "1"},
                                 {"price_type", "money"},
                                 {"price", "500"},
                                 {"image", "box_merchant"},
                                 {"image_name", "行商"},
                                 {"language", "行商"}}});
        auto& context = lightmvc::Context::getInsance();
        auto& mediators = context.mediatorMap();
        // These window classes are tied to their mediators before a test opens one of them. Step
        // 1007 depends on it directly, since its target is read from MDI_NewXuanxiuxuanze.
        mediators.map<view::CopyWindow, view::MDI_Copy>();
        mediators.map<view::DazaoWindow, view::MDI_Dazao>();
        mediators.map<view::QiyuWindow, view::MDI_Qiyu>();
        mediators.map<view::QiyuChushouWindow, view::MDI_QiyuChushou>();
        mediators.map<view::NewXuanxiuxuanzeWindow, view::MDI_NewXuanxiuxuanze>();
        mediators.map<view::NewXuanxiuWindow, view::MDI_NewXuanxiu>();
        view::installMeirenWindows();
        view::installQiyuWindows();
        // The flow has to be installed before startGuide at the end of SetUp, which expects it to
        // be running right afterwards.
        TutorialFlow::install();
        ui::SliderMC::installFadeButtonClick();

        enter(standard());
        auto& models = context.modelMap();
        // The models mapped here are unmapped in TearDown in the opposite order. One added here
        // needs its line there too, or it would stay mapped into the next case.
        models.map<net::TimerModel>();
        models.map<models::XuanxiuModel_V2>();
        models.map<models::MapModel>();
        models.map<models::YunshiModel>();
        models.map<models::CopyBoxModel>();
        models.map<models::ShoujiModel>();
        models.map<models::BattleModel>();
        msg::VossaS2CProto records;
        records.user = shellPlayer();
        // Covers the 5000 the weapon costs as well as the 500 of the box, so neither purchase
        // lacks money.
        records.user->userMoney = 50000;
        records.newxuanxiu = drawRecord();
        records.yunshi.emplace().yids = "[2,2,2,2,2,2,2,2,2,2,2,2]";
        msg::CopyboxS2C chest;
        // The same id as the copy_box row, so the chest finds its table data.
        chest.id = 2;
        chest.modifyType = 0;
        records.copyboxs = std::vector<msg::CopyboxS2C>{chest};
        // The first three stages won, the fourth open.
        std::vector<msg::CopyS2C> stages;
        // These xids are ids of the copy table and not tutorial steps, although the numbers look
        // alike. With 1001 to 1003 won, rows 0 to 3 can serve steps 1002, 1018, 1022 and 1029.
        for (std::int32_t xid = 1001; xid <= 1003; ++xid) {
            msg::CopyS2C won;
            won.xid = xid;
            won.status = 1;
            won.count = 0;
            won.modifyType = 0;
            stages.push_back(won);
        }
        records.copys = std::move(stages);
        // The weapon's materials.
        std::vector<msg::ItemS2C> held;
        // Exactly what weapon 2001 needs, 3 of 4001 and 2 of 4002. Raising an amount in the
        // equipDazao row means raising it here as well.
        for (const auto& [xid, num] : {std::pair{4001, 3}, std::pair{4002, 2}}) {
            msg::ItemS2C item;
            item.xid = xid;
            item.num = num;
            held.push_back(item);
        }
        records.items = std::move(held);
        // Order matters from here on: the models are already mapped, the records go in now, and
        // only then are the three models below told that the game's data is complete.
        merge(records);
        context.getInjectInstance<models::XuanxiuModel_V2>()->onGameInitComplete();
        context.getInjectInstance<models::CopyBoxModel>()->onGameInitComplete();
        context.getInjectInstance<models::ItemModel>()->onGameInitComplete();
        context.getInjectInstance<net::TimerModel>()->init(kNow);

        // A new player at the first step, as the login rule finds one.
        guide().setCurrentStep(1001, models::UserModel::tutorialRules());
        // A fatal failure in SetUp makes the framework skip the test body, so a guide that thinks
        // the tutorial is over is reported here and not as a row of wrong targets.
        ASSERT_FALSE(guide()._tutorialComplete);
        guide().startGuide();
        ASSERT_TRUE(flow().running());
        // Eight steps of 40 ms, which give the flow time to point at the first step's control. The
        // tests take that target as their starting point.
        run(320);
    }
    // Windows are closed while their models and the flow still exist, then the flow goes, then the
    // models, then the base fixture. The timer manager and the global stage reference, set up
    // straight after the base, are cleared last.
    void TearDown() override {
        ui::WindowManager::closeAllWindow();
        TutorialFlow::reset();
        // The guide is reached through getInstance and is not owned by the fixture, so the flow it
        // was given is replaced by an empty one before the next SetUp installs it again.
        PlayerGuideManager::installFlow({});
        view::WindowLinks::reset();
        auto& models = lightmvc::Context::getInsance().modelMap();
        models.unmap<models::BattleModel>();
        models.unmap<models::ShoujiModel>();
        models.unmap<models::CopyBoxModel>();
        models.unmap<models::YunshiModel>();
        models.unmap<models::MapModel>();
        models.unmap<models::XuanxiuModel_V2>();
        models.unmap<net::TimerModel>();
        MeirenTest::TearDown();
        core::TimerManager::reset();
        global::GlobalRef::reset();
    }

    // Ten stages with ids 1001 to 1010 and one chapter for them. The tests need at least four,
    // since step 1029 points at the row with index 3.
    static void stageTables() {
        std::vector<Row> copies;
        for (int i = 1; i <= 10; ++i)
            copies.push_back({{"id", std::to_string(1000 + i)},
                              {"name", "关卡" + std::to_string(i)},
                              {"cost_tili", "6"},
                              {"limit_num", "5"},
                              {"reward_exp", "100"},
                              {"reward_money", "55"}});
        parseTable("copy", std::move(copies));
        parseTable("map", {{{"id", "1"}, {"name", "第1章"}, {"need_lv", "1"}}});
    }
    static msg::NewxuanxiuS2C drawRecord() {
        msg::NewxuanxiuS2C r;
        r.haixuanCards = std::string("[101,201,301,401,102,999]");
        r.haixuanChosenid = -1;
        r.haixuanFreshTime = proto::UInt64::fromValue(0);
        r.jingxuanFreshTime = proto::UInt64::fromValue(0);
        r.haixuanLianxuanCost = 9000;
        r.jingxuanCost = 280;
        r.jingxuanShilianCost = 2800;
        r.jingxuanCount = 0;
        return r;
    }

    // The three accessors look their object up on each call. Nothing may hold on to the results
    // across cases, because TearDown resets the flow and the next SetUp installs it anew.
    static TutorialFlow& flow() { return TutorialFlow::getInstance(); }
    static PlayerGuideManager& guide() { return PlayerGuideManager::getInstance(); }
    static ui::TabBarScene& tabs() { return *ui::LayerController::instance().uiLayer()->tab_bar(); }
    // Finds a window that is already up and opens nothing. The challenge and alertOk helpers turn
    // a null into a null target, which the test asserts on; the other callers use the result at
    // once, so the case's open function must have brought the window up.
    template <class W>
    static std::shared_ptr<W> opened() {
        return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
    }
    // Opens the window directly, without the taps that lead to it in the game, and lets one frame
    // pass before the caller looks at it.
    template <class W>
    std::shared_ptr<W> open(ui::WindowParams params = {}) {
        auto window = ui::WindowManager::getWindowByClass<W>(std::move(params));
        window->open();
        frames(1);
        return window;
    }
    // Frames of about `ms` of frame time.
    void run(int ms) {
        // The time is rounded up to whole steps of 40 ms: run(320) makes 8 steps, while run(1300)
        // makes 33 and so advances 1320 ms.
        for (int t = 0; t < ms; t += 40) {
            runtime->advance(40);
            frames(1);
        }
    }
    // Thirteen steps of 40 ms. The tests count on this being long enough for the flow to look for
    // its control at least once; if the flow checked less often, the waiting and the pointing
    // assertions would both lose their meaning.
    void tick() { run(520); }
    // A scene as its tab opens it, with its rows' slide-in over.
    void scene(const std::shared_ptr<ui::Button>& tabButton) {
        // The scene is reached by a real tap on its tab, so a running guide could take the tap as
        // tutorial input. The first test stops the guide around it for this reason.
        tap(*tabButton);
        run(1300);
    }
    // Gives null when the named scene is not the open one or is of another class. heroines() and
    // home() pass that on, and the cases use the result without a check, so they open the scene
    // first.
    template <class S>
    static std::shared_ptr<S> openScene(const std::string& name) {
        return std::dynamic_pointer_cast<S>(Scenes::getInstance().getCurrentWindowOpened(name));
    }
    static std::shared_ptr<view::Wnd_MeirenScene> heroines() {
        return openScene<view::Wnd_MeirenScene>(Scenes::MeirenSceneWindow);
    }
    static std::shared_ptr<view::Wnd_DongfuScene> home() {
        return openScene<view::Wnd_DongfuScene>(Scenes::DongfuSceneWindow);
    }
    // The index counts from 0, so 3 is the fourth stage. Without an open Qiyu scene the result is
    // null, which the test's assertion on the target reports.
    static Target stageRow(int index) {
        auto* map = view::Wnd_QiyuScene::openScene();
        return map ? Target(map->getGuanqiaItem(index)) : nullptr;
    }
    std::shared_ptr<view::NewXuanxiuWindow> openPick() {
        return open<view::NewXuanxiuWindow>(
            ui::WindowParams({{"type", std::string(models::XuanxiuModel_V2::TP_Haixuan)}}));
    }

    // Where the arrow must stand for the target: the corner facing the
    // centre, turned to point at it; 1007 aims at the free-draw label and
    // stands 130 lower.
    void expectArrowOn(const Target& target, int step) {
        // For most steps the arrow is measured against the target itself. The flow's current
        // object and the thing the arrow aims at differ at 1007, so the two are kept apart here.
        Target aimed = target;
        if (step == 1007) {
            const auto* clip = dynamic_cast<const rt::DisplayObjectContainer*>(target.get());
            aimed = clip ? clip->getChildByName("fnt_mianfei") : nullptr;
            ASSERT_TRUE(aimed);
        }
        // Bounds are taken in the guide layer's coordinates, the space in which the arrow's x and
        // y are compared. Bounds in the control's own parent would be off by the position of its
        // scene or window.
        const rt::Rectangle r = aimed->getBounds(ui::LayerController::instance().guideLayer().get());
        // The centre is (320, 480). A control at (100, 200) sized 120 by 50 has its middle at
        // (160, 225), left and above, so the arrow belongs on its lower right corner (220, 250)
        // with rotation 0. One at (500, 800) sized 100 by 60 has its middle at (550, 830), so the
        // arrow goes to its upper left corner (500, 800) with rotation 180.
        const bool right = r.x + r.width / 2 >= 320;
        const bool lower = r.y + r.height / 2 >= 480;
        const auto& arrow = *flow().arrow();
        EXPECT_DOUBLE_EQ(arrow.x(), right ? r.x : r.x + r.width);
        EXPECT_DOUBLE_EQ(arrow.y(), (lower ? r.y : r.y + r.height) + (step == 1007 ? 130 : 0));
        // Right and lower gives 180, right and upper 90, left and lower -90, left and upper 0.
        const double rotation = right ? (lower ? 180 : 90) : (lower ? -90 : 0);
        // 180 and -180 are the same direction, so for that quarter only the size of the angle is
        // compared. For the others the sign matters.
        EXPECT_DOUBLE_EQ(std::abs(rotation) == 180 ? std::abs(arrow.rotation()) : arrow.rotation(), rotation);
    }
};

// One pointed step: what must be on screen for it (none: nothing) and the
// control it points at, whose tap moves it on.
struct Pointed {
    // The step under test. The test also uses it to pick the exceptions for 1007, 1026, 1028, 1034
    // and 1035.
    int step;
    // Left empty for steps whose control is a tab button, which is on screen from the start. For
    // those the check that a tick changes nothing is skipped.
    std::function<void()> open;
    // A function and not a stored control, because the control comes into being only when the
    // screen opens, and each case has a new set of objects.
    std::function<Target()> target;
};

// Each case runs on a fresh fixture: set the step, see that a tick away from its screen changes
// nothing, open the screen, tick, compare target and arrow, tap, and expect the next step. The
// table leaves out the hidden steps, which have their own test, as well as 1001, where the fixture
// starts, and 1041, the last row.
TEST_F(TutorialPointingTest, EachStepPointsAtItsControlOnceItsScreenIsOpenAndItsClickMovesItOn) {
    // The number is copied into the inner function, which outlives the call that made it. The tab
    // itself is looked up when the target is asked for, so it belongs to the current case.
    const auto tab = [](int which) {
        return [which]() -> Target {
            return which == 0 ? tabs().btn_qiyu() : which == 1 ? tabs().btn_meiren() : tabs().btn_dongfu();
        };
    };
    const auto qiyuScene = [&] { scene(tabs().btn_qiyu()); };
    const auto meirenScene = [&] { scene(tabs().btn_meiren()); };
    // Taps the first stage for steps 1003, 1019, 1023 and 1030 alike. They differ in the stage the
    // player has reached, but the control they point at is the same button of CopyWindow.
    const auto stage = [&] {
        scene(tabs().btn_qiyu());
        tap(*stageRow(0));
    };
    // A stage window that failed to open gives a null target and a failed assertion under the
    // step's trace, not a crash.
    const auto challenge = [] {
        const auto window = opened<view::CopyWindow>();
        return window ? Target(window->btn_tiaozhan()) : nullptr;
    };
    const auto row = [](int index) { return [index] { return stageRow(index); }; };
    const auto hub = [&] {
        meirenScene();
        open<view::NewXuanxiuxuanzeWindow>();
    };
    // Waits 40 steps of 40 ms after opening, so the window has settled before its controls are
    // used. Steps 1008, 1009 and 1011 share it.
    const auto pick = [&] {
        openPick();
        run(1600);
    };
    const auto lineUp = [&] {
        meirenScene();
        open<view::BuzhenWindow>();
    };
    // Asks the injector on each call, so the mediator found is the one serving the window just
    // opened.
    const auto lineUpMediator = [] { return lightmvc::Context::getInjectInstance<view::MDI_Buzhen>(); };
    const auto alert = [&] {
        open<ui::JinggaoWindow>(ui::JinggaoWindow::params(ui::JinggaoWindow::Data("确定吗？")));
    };
    const auto alertOk = [] {
        const auto window = opened<ui::JinggaoWindow>();
        return window ? Target(window->_btn_queding) : nullptr;
    };
    const auto homeScene = [&] { scene(tabs().btn_dongfu()); };

    // The functions capture the helpers above by reference, which holds because the helpers live
    // as long as this list. The tab steps come first and need no screen.
    const std::vector<Pointed> cases = {
        {1005, nullptr, tab(1)},
        {1017, nullptr, tab(0)},
        {1033, nullptr, tab(2)},
        {1037, nullptr, tab(1)},
        {1040, nullptr, tab(0)},
        {1002, qiyuScene, row(0)},
        {1018, qiyuScene, row(1)},
        {1022, qiyuScene, row(2)},
        {1029, qiyuScene, row(3)},
        {1003, stage, challenge},
        {1019, stage, challenge},
        {1023, stage, challenge},
        {1030, stage, challenge},
        {1006, meirenScene, [] { return Target(heroines()->getBtn_xuanxiu1()); }},
        {1013, meirenScene, [] { return Target(heroines()->getChuzhenBtn()); }},
        {1038, meirenScene, [] { return heroines()->getWuqiBtn(); }},
        {1007, hub,
         [] {
             // The button comes from the mediator. If there is none, the null becomes a failed
             // assertion on the target.
             const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_NewXuanxiuxuanze>();
             return mediator ? mediator->getHaixuanBtn() : nullptr;
         }},
        {1012, hub, [] { return Target(opened<view::NewXuanxiuxuanzeWindow>()->_btn_close); }},
        {1008, pick, [] { return Target(opened<view::NewXuanxiuWindow>()->btn_chouqu()); }},
        {1009,
         [&] {
             // Step 1009 points at a drawn card, so a draw has to happen first: the button is
             // tapped and 2800 ms pass until a card lies in its place.
             pick();
             tap(*opened<view::NewXuanxiuWindow>()->btn_chouqu());
             run(2800);
         },
         [] {
             // The target is the card inside the place, not the place itself. An empty place gives
             // null, so a draw that has not finished shows up as a missing target.
             const auto& place = opened<view::NewXuanxiuWindow>()->pos_kapai_2();
             return place->numChildren() > 0 ? place->getChildAt(0) : nullptr;
         }},
        {1011, pick, [] { return Target(opened<view::NewXuanxiuWindow>()->_btn_close); }},
        {1014, lineUp, [&] { return Target(lineUpMediator()->getBuzhenItem()->m_mc); }},
        {1016, lineUp, [&] { return Target(lineUpMediator()->buzhenWindow->_btn_queding); }},
        {1015,
         [&] {
             lineUp();
             // The chooser of step 1015 comes up by tapping a position in the line-up, so that the
             // item tapped is known to the mediators as it would be in play.
             tap(*lineUpMediator()->item(3)->m_mc);
         },
         [] {
             const auto* chooser = lightmvc::Context::getInjectInstance<view::MDI_ChooseChuzhen>();
             return Target(chooser->getChooseItem()->_btn_choose);
         }},
        {1039,
         [&] {
             meirenScene();
             // This window has its own way of opening, with the slot and the heroine's card, so
             // the frame that open() would have waited is added by hand.
             view::GenghuanChooseWindow::openFor("wuqi", cardById(2));
             frames(1);
         },
         [] {
             const auto* chooser = lightmvc::Context::getInjectInstance<view::MDI_GenghuanChoose>();
             return Target(chooser->zhuangbeiItem()->btn_choose);
         }},
        {1025,
         [&] {
             qiyuScene();
             // The window receives the whole box record as its parameters. The record exists
             // because SetUp merged the chest with id 2.
             open<view::QiyuWindow>(ui::WindowParams::whole(
                 lightmvc::Context::getInjectInstance<models::CopyBoxModel>()->getCopyBoxDataById(2)));
         },
         [] { return Target(opened<view::QiyuWindow>()->_btn_goumai); }},
        {1026, alert, alertOk},
        {1028, alert, alertOk},
        {1027,
         [&] {
             qiyuScene();
             // Item 1005 is the row with a sell price and currency, which makes it the one to
             // offer for sale.
             open<view::QiyuChushouWindow>(
                 ui::WindowParams::whole(xmldata::XMLDataManager::getItemById(1005)));
         },
         [] { return Target(opened<view::QiyuChushouWindow>()->_btn_lijichushou); }},
        {1034, homeScene, [] { return Target(home()->zhuanbeiLabel()); }},
        {1035,
         [&] {
             homeScene();
             // The forge button belongs to what the label opens. The tap repeats what the player
             // did at step 1034, and 600 ms let it finish.
             tap(*home()->zhuanbeiLabel());
             run(600);
         },
         [] { return Target(home()->zhuanbeiDazaoButton()); }},
        {1036,
         [&] {
             homeScene();
             open<view::DazaoWindow>();
         },
         [] {
             // The target sits on the forge window's weapon page, whose single row is weapon 2001.
             const auto forge = opened<view::DazaoWindow>();
             return Target(forge->_wuqiScene->_btn_dazao);
         }},
    };
    bool first = true;
    for (const Pointed& c : cases) {
        if (!first) {
            // The framework has already run SetUp for the first case and will run TearDown after
            // the last, so only the changes between cases are made by hand.
            TearDown();
            SetUp();
        }
        first = false;
        SCOPED_TRACE(c.step);
        guide().setCurrentStep(c.step);
        if (c.open) {
            if (c.step == 1034 || c.step == 1035) {
                // The home is the first scene: the player stands on the heroines' instead.
                guide().stopGuide();
                // With the home scene showing, steps 1034 and 1035 would find their control at
                // once and the waiting check below could not hold. The guide is stopped so that
                // this tap is not taken as the player's, then started again and given 320 ms.
                scene(tabs().btn_meiren());
                guide().startGuide();
                run(320);
            }
            // Away from the screen the step waits for, a tick changes nothing.
            const Target before = flow().currentObj();
            const double x = flow().arrow()->x();
            // The target and the arrow's x were noted just before. Both must survive a full tick,
            // so a flow that clears its target while it waits fails here.
            tick();
            EXPECT_EQ(flow().currentObj(), before);
            EXPECT_DOUBLE_EQ(flow().arrow()->x(), x);
            // Opened as the player's earlier steps did, with the guide away.
            guide().stopGuide();
            c.open();
            // Restarted only once the screen is up, so the next tick is the first to look for the
            // control with the screen there.
            guide().startGuide();
        }
        tick();
        // Read after the tick, when the control exists. The comparison is by object identity, so a
        // control of the same name elsewhere would not pass.
        const Target target = c.target();
        ASSERT_TRUE(target);
        EXPECT_EQ(flow().currentObj(), target);
        EXPECT_TRUE(flow().arrow()->visible() && flow().guideMc()->visible());
        // Over an alert's OK only the arrow shows.
        EXPECT_EQ(flow().guideMc()->sceneVisible(), c.step != 1026 && c.step != 1028);
        // Another 320 ms lets the arrow reach its place, since the next check compares its
        // position exactly.
        run(320);
        expectArrowOn(target, c.step);

        // The tap goes through the stage like a finger's, so this also shows that neither the
        // arrow nor the guide clip keeps it from the control.
        tap(*target);
        EXPECT_EQ(guide().getCurrentStep(), c.step + 1);
    }
}

TEST_F(TutorialPointingTest, HiddenStepsHideBothClipsKeepTheTargetAndWaitForTheirResultWindowsClick) {
    // One fixture serves all these steps: setCurrentStep jumps from wherever the last round ended,
    // such as from 1005 to 1010. No result window is opened; its click is reported to the guide by
    // name.
    for (const int step : {1004, 1010, 1020, 1021, 1024, 1031, 1032}) {
        SCOPED_TRACE(step);
        guide().setCurrentStep(step);
        // Noted anew in each round, since the step the previous round ended on may have changed
        // the target.
        const Target before = flow().currentObj();
        tick();
        EXPECT_FALSE(flow().arrow()->visible() || flow().guideMc()->visible());
        EXPECT_EQ(flow().currentObj(), before);
        // None of these steps waits for btn_qiyu, so the name has to be compared and not just the
        // fact that a click arrived.
        guide().createFadeButtonClick("btn_qiyu");  // not this step's
        EXPECT_EQ(guide().getCurrentStep(), step);
        guide().createFadeButtonClick(clickNames().at(step));
        EXPECT_EQ(guide().getCurrentStep(), step + 1);
    }
}

TEST_F(TutorialPointingTest, TheFreeDrawEntryWithoutItsLabelIsNotPointedAt) {
    // Step 1007 needs the free-draw label as well as the hub window, because the arrow aims at the
    // label.
    guide().setCurrentStep(1007);
    guide().stopGuide();
    tap(*tabs().btn_meiren());
    const auto hub = open<view::NewXuanxiuxuanzeWindow>();
    // Renamed, the label is still on screen but can no longer be found as fnt_mianfei. That keeps
    // the window the same and changes one condition.
    hub->_fnt_haixuan_mianfei->setName("");
    guide().startGuide();
    tick();
    // Still the tab button of step 1001, where the fixture's guide began: a screen without the
    // label leaves the old target alone.
    EXPECT_EQ(flow().currentObj(), tabs().btn_qiyu());
    hub->_fnt_haixuan_mianfei->setName("fnt_mianfei");
    // With the name back, one more tick is enough, so the flow keeps looking and does not give up
    // after a miss.
    tick();
    // The target, and so the place to tap, is the whole entry; the label only decides where the
    // arrow stands.
    EXPECT_EQ(flow().currentObj(), Target(hub->_mc_haixuan));
}

}  // namespace
