// The story map's screens: the encounter map scene with its chapter and
// stage rows, the stage window's fight, reset and sweep buttons, and the
// sweep's entries, against the transport's stand-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreSwitchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/CopyVO.h"
#include "gamevo/GameVOManager.h"
#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/BattleModel.h"
#include "models/CopyBoxModel.h"
#include "models/CopyData.h"
#include "models/MapModel.h"
#include "models/ShoujiModel.h"
#include "models/UserModel.h"
#include "models/YunshiModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/ButtonMax.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/ScrollController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "ui/support/GoldenImage.h"
#include "view/mainui/MDI_UiLayer.h"
#include "view/qiyu/CopyWindow.h"
#include "view/qiyu/Item_Copy_QiyuScene.h"
#include "view/qiyu/Item_Map_QiyuScene.h"
#include "view/qiyu/Item_Saodang.h"
#include "view/qiyu/MDI_Copy.h"
#include "view/qiyu/MDI_Saodang.h"
#include "view/qiyu/Material_QiyuScene.h"
#include "view/qiyu/SaodangWindow.h"
#include "view/qiyu/Wnd_QiyuScene.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using models::MapModel;
using view::CopyWindow;
using view::SaodangWindow;

// Drives the story map's screens through taps and scripted replies and checks what they show and
// send. The fixture fills small map, copy and fortune tables, and start() merges the stage
// records, enters the game and jumps to the map scene. Tests then tap rows or open a stage window
// by id, advance the runtime for the timed parts, and answer requests by their index in exchanges.
// Stage ids are the map times 1000 plus the stage, so 1004 is the fourth stage of map 1 and sits
// at row index 3.
constexpr double kNow = 1.75e12;

// Stores the rows as the named table, wrapped in a single root element for the parser. A failed
// ASSERT_TRUE leaves only this helper, not the calling SetUp(), so a malformed row marks the test
// failed while the set-up runs on.
void table(const std::string& name, const std::string& rows) {
    xmldata::XmlTableSource source("<root>" + rows + "</root>");
    ASSERT_TRUE(source.ok());
    xmldata::XMLDataManager::parseXml(source, name);
}

// Builds a stage's record as a reply carries it. Status 1 stands for a cleared stage in these
// tests and 0 for one not cleared yet; count is the number of attempts used, which the window
// shows against the limit of 5.
msg::CopyS2C stage(std::int32_t xid, std::int32_t status, std::int32_t count = 0) {
    msg::CopyS2C c;
    c.xid = xid;
    c.status = status;
    c.count = count;
    c.modifyType = 0;
    return c;
}

// Lists cleared stages from 1001 to last in order, ten to a map, so 2010 gives twenty records and
// 1003 gives three. Callers that edit an entry rely on the order: records[2] is stage 1003. The
// stage after last is left without a record.
std::vector<msg::CopyS2C> clearedUpTo(std::int32_t last, std::int32_t count = 0) {
    std::vector<msg::CopyS2C> list;
    // For last = 2003, m = 1 adds 1001 to 1010, m = 2 adds 2001 to 2003, and m = 3 ends the loop
    // since 3000 is not below 2003.
    for (std::int32_t m = 1; m * 1000 < last; ++m)
        for (std::int32_t i = 1; i <= 10 && m * 1000 + i <= last; ++i)
            list.push_back(stage(m * 1000 + i, 1, count));
    return list;
}

// Adds the story map's tables, models and mediators to the shell fixture and puts FakeExchanges in
// the transport's place, so a request waits until answer() replies to it. Some tests call
// TearDown() and SetUp() between their cases, so both must work repeatedly on one object.
class StoryMapScreensTest : public MainShellTest {
protected:
    void SetUp() override {
        // The base goes first: it resets KWBaseData and the tables, so the user id and the rows
        // stored below would be lost if it ran after them.
        MainShellTest::SetUp();
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        exchanges = std::make_unique<nettest::FakeExchanges>();
        // The sweep counts a fight as won when the reply's winUserid is this id: 4242 wins, 7
        // loses.
        global::KWBaseData::userId = "4242";
        std::string maps;
        std::string copies;
        // Map m needs level 4m - 3: maps 1 to 3 open to level 9, 4 and 5 listed, 6 not.
        for (int m = 1; m <= 6; ++m) {
            maps += "<node id=\"" + std::to_string(m) + "\" name=\"第" + std::to_string(m) +
                    "章\" need_lv=\"" + std::to_string(4 * m - 3) + "\"/>";
            // Ten stages to a map, each costing 6 stamina and allowing 5 attempts. Only the fifth
            // has hard_lv, so row index 4 is the one tested as a hard stage.
            for (int i = 1; i <= 10; ++i)
                copies += "<node id=\"" + std::to_string(m * 1000 + i) + "\" name=\"关卡" +
                          std::to_string(i) +
                          "\" cost_tili=\"6\" limit_num=\"5\" reward_exp=\"100\" reward_money=\"55\" "
                          "drop_item=\"4001\"" +
                          (i == 5 ? " hard_lv=\"2\"" : "") + "/>";
        }
        table("map", maps);
        table("copy", copies);
        table("huodong_shouji_duihuan", R"(<node id="3" shouji_id="3001" active="1"/>)");
        // The fortune row has id 2, the id that start() puts in each of the twelve places of yids.
        table("yunshi", R"(<node id="2" desc1="吉" desc2="吉" desc3="吉"/>)");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<MapModel>();
        context.modelMap().map<models::YunshiModel>();
        context.modelMap().map<models::CopyBoxModel>();
        context.modelMap().map<models::ShoujiModel>();
        context.modelMap().map<models::BattleModel>();
        context.mediatorMap().map<CopyWindow, view::MDI_Copy>();
        context.mediatorMap().map<SaodangWindow, view::MDI_Saodang>();
        // Counts the switches to battle, so a test can tell an ordinary fight, which raises the
        // count, from a sweep fight, which must not.
        context.coreDispatcher().addEventListener(core::CoreSwitchEvent::SwitchToBattle,
                                                  [this](rt::Event&) { ++battles; });
    }
    // Windows close first, while the shell and the transport still stand; the base takes the shell
    // down last.
    void TearDown() override {
        ui::WindowManager::closeAllWindow();
        net::Communication::reset();
        exchanges.reset();
        global::UrlConfig::reset();
        MainShellTest::TearDown();
    }

    // Enters the game with the records and a player of that level and
    // stamina, then opens the encounter map.
    void start(std::vector<msg::CopyS2C> copys, int level = 9, int tili = 40, int vip = 1) {
        // Only level, stamina and VIP vary; the rest stays as shellPlayer() gives it, such as the
        // cash of 678 that pays for a reset.
        msg::UserS2C player = shellPlayer();
        player.userLevel = level;
        player.currentTili = tili;
        player.vipLevel = vip;
        // The records come with the init reply: merged before the models start.
        msg::VossaS2CProto records;
        // An empty list leaves copys unset, as for a player with no stage records at all.
        if (!copys.empty()) records.copys = std::move(copys);
        // Twelve equal entries, so the fortune is 2 whichever place is read: the stage window then
        // shows star frame 2 and the text 吉.
        records.yunshi.emplace().yids = "[2,2,2,2,2,2,2,2,2,2,2,2]";
        gamevo::GameVOManager::getInstance().setMessage(records);
        initReplyOnly(player);
        clock = std::make_unique<net::TimerModel>();
        clock->init(kNow);
        // The records, the player and the clock come before the shell is bound and the jump is
        // made, so the scene draws its rows from data that is already in place.
        bindShell();
        jump(view::MDI_UiLayer::Label_QiyuScene);
        // The rows' slide-in ends after 1.2 s.
        runtime->advance(1300);
        frames(2);
    }
    // Returns the scene by reference, so it uses EXPECT_TRUE: ASSERT_TRUE returns without a value
    // and does not compile in a function like this. Call it again after leaving and re-entering
    // the scene instead of keeping the reference.
    view::Wnd_QiyuScene& qiyu() {
        auto* scene = view::Wnd_QiyuScene::openScene();
        EXPECT_TRUE(scene);
        return *scene;
    }
    MapModel& map() { return *lightmvc::Context::getInjectInstance<MapModel>(); }
    // Opens the stage window directly, without a tap on its row, so a test can reach a stage
    // whatever map is shown. The returned pointer keeps the window alive, which lets tests read
    // closed() after it has closed.
    std::shared_ptr<CopyWindow> openStage(std::int32_t xid) {
        auto data = std::make_shared<models::CopyData>();
        data->initByXid(xid);
        auto window = ui::WindowManager::getWindowByClass<CopyWindow>(ui::WindowParams::whole(data));
        window->open();
        frames(1);
        return window;
    }
    // Replies to request i, counted from zero since SetUp(), under the handler name it was sent
    // with. Empty copys and a winner of 0 leave their parts of the reply unset. The tests use code
    // 1 for success and -3 for a failure. One frame runs afterwards so that the screens can take
    // up the change.
    void answer(std::size_t i, std::int32_t code, std::vector<msg::CopyS2C> copys = {},
                std::int32_t winner = 0) {
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code, kNow);
        if (!copys.empty()) r.copys = std::move(copys);
        if (winner) r.battle.emplace().winUserid = winner;
        exchanges->reply(i, r);
        frames(1);
    }
    // Lists the handler names in sending order, answered or not, so back() is the latest request;
    // check for an empty list before using it.
    std::vector<std::string> sent() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
        return names;
    }
    // Looks at the newest floating text only and gives false when none was shown, which also keeps
    // back() off an empty list.
    bool lastFlow(const std::string& text) const {
        return !flows->texts.empty() && flows->texts.back() == text;
    }

    std::unique_ptr<nettest::FakeExchanges> exchanges;
    std::unique_ptr<net::TimerModel> clock;
    // Starts at 0 because gtest builds a new fixture object for each test; SetUp() does not zero
    // it.
    int battles = 0;
};

// Checks the art on its own, without the shell fixture, so a missing child is reported by clip and
// child name here. A dot in a name reaches into a child clip: mc_lengque.fnt_lengque is the text
// inside mc_lengque.
TEST(StoryMapArtTest, EveryWrappedChildIsInItsClip) {
    struct Case {
        const char* clip;
        std::vector<std::string> children;
    };
    const Case cases[] = {
        {"SceneQiyu",
         {"pos_zhangjie", "pos_fuben", "pos_scroll_v_icon", "mc_maoxian", "mc_monvta", "mc_xiyufushang"}},
        {"ItemZhangjie", {"mc_zhangjie_bg", "fnt_zhangjie_num", "fnt_zhangjie_name"}},
        {"ItemFuben",
         {"mc_fuben_bg", "fnt_fuben_num", "fnt_fuben_name", "mc_tongguan", "mc_yindao", "mc_shanshuo"}},
        {"WindowFuben",
         {"btn_close", "btn_tiaozhan", "btn_saodang", "btn_cailiao", "fnt_cishu", "fnt_desc", "fnt_exp",
          "fnt_fuben_num", "fnt_money", "fnt_name", "fnt_tili", "mc_lengque", "mc_lengque.fnt_lengque",
          "mc_star", "pos_wupin"}},
        {"WindowSaodang", {"btn_close", "pos_scroll_saodang"}},
        {"ItemSaodang",
         {"fnt_changci", "fnt_zhandouzhong", "mc_shengli_jiangli", "mc_shengli_jiangli.fnt_jieguo",
          "mc_shengli_jiangli.fnt_money", "mc_shengli_jiangli.fnt_exp", "mc_shengli_jiangli.pos_wupin"}},
    };
    for (const Case& c : cases) {
        auto art = rt::ClipLibrary::create(c.clip);
        for (const std::string& name : c.children)
            EXPECT_TRUE(art->getChildByName(name)) << c.clip << " " << name;
    }
    auto buttonArt = rt::ClipLibrary::create("ItemFuben");
    EXPECT_GE(
        std::dynamic_pointer_cast<rt::MovieClip>(buttonArt->getChildByName("mc_fuben_bg"))->totalFrames(), 5);
    // One star frame per fortune id.
    auto window = rt::ClipLibrary::create("WindowFuben");
    EXPECT_GE(std::dynamic_pointer_cast<rt::MovieClip>(window->getChildByName("mc_star"))->totalFrames(), 12);
}

TEST_F(StoryMapScreensTest, ANewPlayerSeesMapOneWithOnlyTheFirstStageOpen) {
    // With no records the furthest stage is 1001: its row alone is enabled and carries the yindao
    // mark, and no row carries the tongguan mark.
    start({});
    auto& scene = qiyu();
    EXPECT_EQ(scene.currentSelectMapId, 1);
    const auto& rows = scene.guanqiaItems();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0]->numText()->text(), "1-1");
    EXPECT_TRUE(rows[0]->_btn->isEnabled());
    EXPECT_TRUE(rows[0]->yindaoMark()->visible());
    EXPECT_FALSE(rows[0]->tongguanMark()->visible());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_FALSE(rows[i]->_btn->isEnabled()) << i;
        EXPECT_FALSE(rows[i]->yindaoMark()->visible()) << i;
        EXPECT_FALSE(rows[i]->tongguanMark()->visible()) << i;
    }
    EXPECT_TRUE(rows[4]->_btn->isSelected());  // a hard stage
    EXPECT_EQ(rows[0]->_btn->name(), "ItemFuben");
    EXPECT_EQ(scene.qiyuMaterial()->_guanQiaScrollController->containerDirection(), 0);
    // Lookup by index is zero-based and gives null past the last row, index 9; lookup by id 1004
    // lands on index 3.
    EXPECT_EQ(scene.getGuanqiaItem(3), rows[3]);
    EXPECT_EQ(scene.getGuanqiaItem(10), nullptr);
    EXPECT_EQ(scene.getGuanqiaItemByCopyId(1004), rows[3]);
    EXPECT_EQ(scene.getShilianBtn(), scene.qiyuMaterial()->_mc_maoxian);

    // A tap on a locked stage does nothing; one on the open stage opens its window.
    tap(*rows[2]->_btn);
    EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<CopyWindow>());
    tap(*rows[0]->_btn);
    auto window = ui::WindowManager::getCurrentOpenedWindowByClass<CopyWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->copyData()->xid(), 1001);
}

TEST_F(StoryMapScreensTest, TheChapterListReachesTenLevelsAboveThePlayerAndLockedChaptersTellTheirLevel) {
    // With map 2 cleared the furthest stage is 3001, and map 3 needs level 9, which the player
    // has, so the scene opens on map 3. The fourth chapter needs 13: its row is listed but
    // disabled, and a tap floats the reason and leaves map 3 selected.
    start(clearedUpTo(2010));
    auto& art = *qiyu().qiyuMaterial();
    const auto* rows = art._mapScrollController->gridView();
    ASSERT_TRUE(rows);
    // Level 9: maps needing 1, 5, 9, 13 and 17 are listed; 21 is not.
    auto first =
        std::dynamic_pointer_cast<view::Item_Map_QiyuScene>(art._mapScrollController->getRealyItemByIndex(0));
    auto fourth =
        std::dynamic_pointer_cast<view::Item_Map_QiyuScene>(art._mapScrollController->getRealyItemByIndex(3));
    ASSERT_TRUE(first && fourth);
    EXPECT_TRUE(first->enable());
    EXPECT_FALSE(fourth->enable());
    EXPECT_EQ(fourth->numText()->text(), "4");
    tap(*fourth->button());
    EXPECT_TRUE(lastFlow("副本等级限制"));
    EXPECT_EQ(qiyu().currentSelectMapId, 3);
    // Map 1 is open, so this tap does change the selection; index 9 is stage 1010, which the
    // records hold as cleared.
    tap(*first->button());
    EXPECT_EQ(qiyu().currentSelectMapId, 1);
    EXPECT_TRUE(qiyu().guanqiaItems()[9]->tongguanMark()->visible());
}

TEST_F(StoryMapScreensTest, TheStageListScrollsToTheSixthRowByTheFurthestStage) {
    struct Case {
        std::int32_t clearedTo;  // the furthest stage is the one after it
        std::int32_t fought;     // a fight's map, 0 for none
        std::int32_t shown;
        bool scrolled;
    };
    const std::vector<Case> cases = {
        {3005, 0, 3, true},     // furthest 3006
        {3004, 0, 3, false},    // furthest 3005
        {3004, 2003, 2, true},  // after a fight on an earlier map
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clearedTo);
        start(clearedUpTo(c.clearedTo));
        if (c.fought) {
            // The cached map takes effect when the scene is entered, so the test leaves it and
            // comes back. Stage id 2003 goes in and map 2 is shown; afterwards cacheMapId is 0
            // again, so a fight steers one entry only.
            map().setCacheMapId(c.fought);
            jump(view::MDI_UiLayer::Label_DongfuScene);
            jump(view::MDI_UiLayer::Label_QiyuScene);
            frames(1);
        }
        EXPECT_EQ(qiyu().currentSelectMapId, c.shown);
        // A list moved up has a negative containerDirection; 0 is the unscrolled start. Stage 3006
        // is the sixth row and moves the list, 3005 is the fifth and does not.
        EXPECT_EQ(qiyu().qiyuMaterial()->_guanQiaScrollController->containerDirection() < 0, c.scrolled);
        EXPECT_EQ(map().cacheMapId, 0);
        // Each case needs a fresh game, so the loop runs the fixture's own steps. It ends with
        // SetUp(), which gives gtest's closing TearDown() a shell to take down.
        TearDown();
        SetUp();
    }
}

TEST_F(StoryMapScreensTest, ARecordChangeRedrawsTheMapButNotDuringASweep) {
    start(clearedUpTo(1003));
    const auto before = qiyu().guanqiaItems()[3];
    EXPECT_TRUE(before->yindaoMark()->visible());
    // While this flag is set, a new record must not rebuild the rows: the same row stays at index
    // 3 and only updates its marks. Once it is cleared, the next record replaces the rows. No
    // frame runs between setMessage() and the checks, so both effects have to happen within that
    // call.
    map().isInSaodang = true;
    msg::VossaS2CProto r;
    r.copys = std::vector<msg::CopyS2C>{stage(1004, 1, 1)};
    gamevo::GameVOManager::getInstance().setMessage(r);
    EXPECT_EQ(qiyu().guanqiaItems()[3], before);
    // The row itself still redraws.
    EXPECT_TRUE(before->tongguanMark()->visible());
    map().isInSaodang = false;
    r.copys = std::vector<msg::CopyS2C>{stage(1005, 0, 1)};
    gamevo::GameVOManager::getInstance().setMessage(r);
    EXPECT_NE(qiyu().guanqiaItems()[3], before);
    EXPECT_TRUE(qiyu().guanqiaItems()[4]->_btn->isEnabled());
}

TEST_F(StoryMapScreensTest, TheNewMapMoveTellsWhyNoFurtherMapOpens) {
    start(clearedUpTo(3010));  // the level opens map 3 only
    // The cached fight is 3010, the last stage of map 3. The next stage would be on map 4, which
    // needs level 13 against the player's 9, so gotoNewMap() stays on map 3 and floats the reason.
    map().setCacheMapId(3010);
    qiyu().gotoNewMap();
    EXPECT_EQ(qiyu().currentSelectMapId, 3);
    EXPECT_TRUE(lastFlow("副本等级限制"));
}

TEST_F(StoryMapScreensTest, LockedDoorsTellTheirLevelAfterTheGuideClick) {
    start({});
    // Level 9 is below the shell's shilian_unlock_level of 12 and monvta_lv of 15. A tap on either
    // door floats its text, and the requests may hold a single GetHuodongListHandler but nothing
    // else.
    tap(*qiyu().qiyuMaterial()->_mc_maoxian);
    EXPECT_TRUE(lastFlow("冒险需要等级开始"));
    tap(*qiyu().qiyuMaterial()->_mc_monvta);
    EXPECT_TRUE(lastFlow("魔女塔开启提示"));
    EXPECT_TRUE(sent().empty() || sent() == std::vector<std::string>{"GetHuodongListHandler"});
}

// The shell's constants: sweep from VIP 4 or level 8, resets at 10 cash
// a step, a defeat factor of 0.5.
using StageWindowTest = StoryMapScreensTest;

// StageWindowTest is another name for the same fixture, so these tests share its set-up but are
// reported as a suite of their own. Stage 1004 has no record here, hence 0 attempts of 5 and no
// sweep button.
TEST_F(StageWindowTest, AStageNeverFoughtIsFoughtAndTheWindowClosesAtOnce) {
    start(clearedUpTo(1003));
    auto window = openStage(1004);
    EXPECT_EQ(window->_fnt_cishu->text(), "0/5");
    EXPECT_EQ(window->_fnt_fuben_num->text(), "1-4");
    EXPECT_EQ(window->_fnt_tili->text(), "6");
    EXPECT_FALSE(window->_btn_saodang->visible());
    EXPECT_FALSE(window->_mc_lengque->visible());
    EXPECT_EQ(window->_mc_star->currentFrame(), 2);
    EXPECT_EQ(window->_fnt_desc->text(), "吉");
    // The tap closes the window before any reply arrives and notes the stage in the map model:
    // 1004 gives cacheMapId 1, and oldCopyStatus is 0 as the stage was not cleared. The reply with
    // code 1 then brings one switch to battle.
    tap(*window->btn_tiaozhan());
    EXPECT_TRUE(window->closed());
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().back(), "ChallengeCopyHandler");
    EXPECT_EQ(map().cacheXid, 1004);
    EXPECT_EQ(map().cacheMapId, 1);
    EXPECT_EQ(map().oldCopyStatus, 0);
    answer(exchanges->size() - 1, 1, {stage(1004, 1, 1)});
    EXPECT_EQ(battles, 1);
}

TEST_F(StageWindowTest, UsedUpAttemptsAskForAResetWhoseOkChecksTheCashAgain) {
    auto records = clearedUpTo(1004);
    records[2].count = 7;  // stage 1003 above its limit of 5
    start(records);
    auto window = openStage(1003);
    EXPECT_EQ(window->_fnt_cishu->text(), "7/5");
    EXPECT_EQ(window->_fnt_cishu->textColor(), 0xFF0000u);
    EXPECT_EQ(window->_btn_saodang->firstLabel()->text(), "扫荡次数");  // {0} = 0, no language row
    const std::size_t before = exchanges->size();
    // With no attempts left the same button asks instead of fighting: the window stays open, and
    // the prompt's OK leads to a single request, ClearCopyCountHandler.
    tap(*window->btn_tiaozhan());
    EXPECT_FALSE(window->closed());
    auto* prompt = dynamic_cast<ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
    ASSERT_TRUE(prompt);
    // Cash 678, cost (0 + 1) x 10: the reset is sent.
    core::QorEvent ok(core::QorEvent::ALERT_OK);
    prompt->dispatchEvent(ok);
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(sent().back(), "ClearCopyCountHandler");
    EXPECT_EQ(exchanges->request(before).clearCopyCount->copyXid, 1003);
    // The reply's record has count 0, which the open window shows as 0/5; a reset must not lead on
    // to a battle.
    answer(before, 1, {stage(1003, 1, 0)});
    EXPECT_EQ(window->_fnt_cishu->text(), "0/5");
    EXPECT_TRUE(lastFlow("清除挑战次数成功"));
    EXPECT_EQ(battles, 0);
}

TEST_F(StageWindowTest, TheSweepRunsOneFightAtATimeUntilTheAttemptsEnd) {
    auto records = clearedUpTo(1004);
    records[2].count = 2;  // three attempts left on 1003
    start(records, 9, 40);
    auto window = openStage(1003);
    EXPECT_TRUE(window->_btn_saodang->visible());
    // Level 9 meets saodang_lv of 8, so the sweep is allowed although VIP 1 is under 4. Three
    // attempts at 6 stamina need 18 of the 40.
    tap(*window->_btn_saodang);
    EXPECT_TRUE(window->closed());
    auto sweep = ui::WindowManager::getCurrentOpenedWindowByClass<SaodangWindow>();
    ASSERT_TRUE(sweep);
    EXPECT_TRUE(map().isInSaodang);
    EXPECT_EQ(sent().back(), "ShaodangHandler");
    // Taken after ShaodangHandler went out, so the first fight's request has index start. The name
    // hides the fixture's start() for the rest of the test.
    const std::size_t start = exchanges->size();
    for (int fight = 0; fight < 3; ++fight) {
        SCOPED_TRACE(fight);
        // The 3 s wait begins anew after each reply: 2.9 s sends nothing, and 0.2 s more sends
        // exactly one fight.
        runtime->advance(2900);
        frames(1);
        EXPECT_EQ(exchanges->size(), start + fight);  // nothing before 3 s
        runtime->advance(200);
        frames(1);
        ASSERT_EQ(exchanges->size(), start + fight + 1);
        EXPECT_EQ(sent().back(), "ChallengeCopyHandler");
        // The counts returned are 3, 4 and 5; the last reaches the limit of 5 and ends the sweep,
        // although that fight was lost.
        msg::CopyS2C record = stage(1003, 1, 3 + fight);
        record.dropItem = 1;
        // The first two won with an item, the last lost.
        answer(start + fight, 1, {record}, fight < 2 ? 4242 : 7);
    }
    EXPECT_TRUE(lastFlow("扫荡完毕"));
    EXPECT_FALSE(sweep->closed());
    EXPECT_EQ(battles, 0);
    auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_Saodang>();
    ASSERT_TRUE(mediator);
    ASSERT_EQ(mediator->dataArray().size(), 3u);
    EXPECT_TRUE(mediator->dataArray()[0]->result);
    EXPECT_EQ(mediator->dataArray()[0]->copyData->copyVo->count(), 3);  // its own snapshot
    EXPECT_FALSE(mediator->dataArray()[2]->result);
    auto second = std::dynamic_pointer_cast<view::Item_Saodang>(sweep->_scr_saodang->getRealyItemByIndex(1));
    auto last = std::dynamic_pointer_cast<view::Item_Saodang>(sweep->_scr_saodang->getRealyItemByIndex(2));
    ASSERT_TRUE(second && last);
    EXPECT_TRUE(second->resultPanel()->visible());
    EXPECT_FALSE(second->waitingText()->visible());
    EXPECT_EQ(second->changciText()->text(), "第n场战斗");
    EXPECT_EQ(second->resultText()->text(), "战斗胜利");
    EXPECT_EQ(second->expText()->text(), "100");
    EXPECT_EQ(second->dropList()->gridView()->dataArray()->size(), 1u);
    EXPECT_EQ(last->resultText()->text(), "战斗失败");
    // A defeat pays half by Fight_Shibai_Modulus: 100 x 0.5 = 50, and 55 x 0.5 = 27.5, shown as
    // 27. The drop list stays empty even though the reply carried dropItem 1.
    EXPECT_EQ(last->expText()->text(), "50");
    EXPECT_EQ(last->moneyText()->text(), "27");
    const auto* lostDrops = last->dropList()->gridView()->dataArray();
    EXPECT_TRUE(!lostDrops || lostDrops->empty());
    tap(*sweep->_btn_close);
    EXPECT_TRUE(sweep->closed());
    EXPECT_FALSE(map().isInSaodang);
}

TEST_F(StageWindowTest, ClosingTheSweepDuringTheWaitSendsNothingAndAFailedFightClosesIt) {
    auto records = clearedUpTo(1004);
    start(records, 9, 40);
    auto window = openStage(1002);
    tap(*window->_btn_saodang);
    auto sweep = ui::WindowManager::getCurrentOpenedWindowByClass<SaodangWindow>();
    ASSERT_TRUE(sweep);
    // ShaodangHandler is already counted here, so an unchanged size after 5 s means that the
    // waiting fight was dropped with the window.
    const std::size_t start = exchanges->size();
    tap(*sweep->_btn_close);
    runtime->advance(5000);
    frames(2);
    EXPECT_EQ(exchanges->size(), start);
    EXPECT_FALSE(map().isInSaodang);

    window = openStage(1002);
    tap(*window->_btn_saodang);
    sweep = ui::WindowManager::getCurrentOpenedWindowByClass<SaodangWindow>();
    runtime->advance(3100);
    frames(1);
    // The second sweep adds two requests: ShaodangHandler at index start and the fight at start +
    // 1. Code -3 on the fight closes the window instead of going on to the next attempt.
    ASSERT_EQ(exchanges->size(), start + 2);
    answer(start + 1, -3);
    EXPECT_TRUE(sweep->closed());
    EXPECT_EQ(battles, 0);
}

TEST_F(StageWindowTest, SweepRefusalsFloatTheirReason) {
    struct Case {
        std::int32_t xid;
        int level, tili, vip;
        const char* text;
    };
    // Each case fails one condition and meets the others: 1004 is not cleared, level 7 is under
    // saodang_lv of 8 while VIP 1 is under 4, and 29 stamina is one short of 30.
    const std::vector<Case> cases = {
        {1004, 9, 40, 1, "本关没有通关，不能扫荡"},
        {1002, 7, 40, 1, "扫荡等级不够提示"},
        {1002, 9, 29, 1, "扫荡体力不足"},  // five attempts at 6 need 30
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        start(clearedUpTo(1003), c.level, c.tili, c.vip);
        auto window = openStage(c.xid);
        const std::size_t before = exchanges->size();
        // The button is hidden for a stage not cleared, so it is shown by force to let the tap
        // reach the refusal.
        window->_btn_saodang->setVisible(true);
        tap(*window->_btn_saodang);
        EXPECT_TRUE(lastFlow(c.text));
        EXPECT_EQ(exchanges->size(), before);
        EXPECT_FALSE(window->closed());
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// Compares three screens with stored pictures, running three frames before each so the drawing is
// up to date. The last one is taken after the first of three fights, with the count at 3 of 5, so
// it shows a sweep that is still running.
TEST_F(StageWindowTest, TheScreensLookAsDrawn) {
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    auto records = clearedUpTo(1004);
    records[2].count = 2;
    start(records, 9, 40);
    frames(3);
    EXPECT_MATCHES_GOLDEN(*renderer, "encounter_map");
    auto window = openStage(1003);
    frames(3);
    EXPECT_MATCHES_GOLDEN(*renderer, "stage_window");
    tap(*window->_btn_saodang);
    runtime->advance(3100);
    frames(1);
    msg::CopyS2C record = stage(1003, 1, 3);
    record.dropItem = 1;
    answer(exchanges->size() - 1, 1, {record}, 4242);
    frames(3);
    EXPECT_MATCHES_GOLDEN(*renderer, "stage_sweep");
}

}  // namespace
