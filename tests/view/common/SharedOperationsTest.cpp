// The shared view operations: the guarded and the waiting openers, the
// standard dialogs, the guide offers, the bond gift cards, the time texts,
// breathing, the small utilities, the feature shortcuts and the recharge
// prompt. Feature windows are recorded through the window links.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "core/CoreViewEvent.h"
#include "core/QorEvent.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "global/FlowTextService.h"
#include "global/KWBaseData.h"
#include "global/LevelGuideManager.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/ViewDispatcher.h"
#include "models/CopyBoxModel.h"
#include "models/EquipModel.h"
#include "models/FriendModel.h"
#include "models/GonghuiModel.h"
#include "models/ItemModel.h"
#include "models/MaoxianModel.h"
#include "models/MapModel.h"
#include "models/RewardsPackDataNew.h"
#include "models/ShoujiModel.h"
#include "models/UserModel.h"
#include "models/XuanxiuModel_V2.h"
#include "models/ZuoqiModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/LocalTime.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/TAbDebug.h"
#include "ui/WindowManager.h"
#include "ui/Wnd_Gonglve.h"
#include "util/SwitchManager.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/CommonControlFun.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/FeatureLinks.h"
#include "view/common/LevelGuideSource.h"
#include "view/common/PlainFrameWindow.h"
#include "view/common/SharedDebugCommands.h"
#include "view/common/Util.h"
#include "view/common/WindowLinks.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using view::CommonControlFun;
using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// The clock of every test starts here, in milliseconds. The value is far below 2^53, so kNow + 1
// and kNow - 1 are exact in a double and can test the edges of a time range.
constexpr double kNow = 1.75e12;

// Every feature window the shared operations name.
const char* const kWindows[] = {"NewXuanxiuxuanzeWindow",
                                "DazaoWindow",
                                "ZhuangbeiWindow",
                                "SkillHechengWindow",
                                "SkillChakanWindow",
                                "ZuoqiChakanWindow",
                                "TujianWindow",
                                "QiyuWindow",
                                "BossWindow",
                                "MonvtaWindow",
                                "ShoujiDuihuanWindow",
                                "BanghuiShenqingWindow",
                                "BanghuiMainWindow",
                                "NewChongzhiWindow",
                                "Maoxian1Window",
                                "Maoxian2Window",
                                "BanghuizhanBaomingWindow",
                                "BanghuizhanZhandouWindow",
                                "BanghuizhanLingjiangWindow"};

// Runs the shared operations against real models and tables, with the outer edges replaced by
// recorders: requests go to fake exchanges, floating texts to flows, and feature windows and scene
// jumps to events. A test fills the game data, calls an operation and reads these records.
class SharedOperationsTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        buildStack();
        // These are process-wide, so whatever an earlier test left is dropped before anything new
        // is installed.
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        // A request is only recorded and stays unanswered until the test replies, which lets a
        // test look at the state in between.
        exchanges = std::make_unique<nettest::FakeExchanges>();
        flows = std::make_shared<global::FlowTextRecorder>();
        global::FlowTextService::install(flows);
        gamevo::GameVOManager::getInstance().reset();
        clock = std::make_unique<net::TimerModel>();
        // Time stands where init puts it; tests that need another moment call init again.
        clock->init(kNow);
        loadTables();
        view::WindowLinks::reset();
        for (const char* name : kWindows) record(name);
        lightmvc::Context::getInsance().viewDispatcher().addEventListener(
            core::CoreViewEvent::JumpScene, [this](rt::Event& e) {
                // Only the scene's name is kept, with "jump " in front, so that jumps and window
                // openings share one list and their order can be checked.
                if (auto* jump = dynamic_cast<core::CoreViewEvent*>(&e))
                    events.push_back("jump " + jump->scene);
            });
        mapModels<models::UserModel, models::ItemModel, models::EquipModel, models::ZuoqiModel,
                  models::MapModel, models::FriendModel, models::MaoxianModel, models::CopyBoxModel,
                  models::XuanxiuModel_V2, models::GonghuiModel, models::ShoujiModel>();
        // The starter notes which step began and what the upgrade flag was at that very moment.
        // The flag reads -1 without an extrdata record, and stays -2 if the starter never ran.
        global::LevelGuideManager::installStarter([this](int step) {
            const auto& extra = gamevo::GameVOManager::getInstance().extrdata();
            started.push_back(step);
            upgradeFlagAtStart = extra ? extra->guideUpgrade() : -1;
        });
    }
    void TearDown() override {
        // The starter holds a pointer to this fixture, so it must be gone before the fixture is.
        global::LevelGuideManager::installStarter(nullptr);
        // Windows close while the links, the clock and the game data are still there for their
        // closing code.
        ui::WindowManager::closeAllWindow();
        view::WindowLinks::reset();
        CommonControlFun::reset();
        util::SwitchManager::reset();
        global::PlayerGuideManager::reset();
        global::KWBaseData::userId.reset();
        // The check covers a set-up that stopped before the clock was made.
        if (clock) clock->destory();
        clock.reset();
        net::Communication::reset();
        exchanges.reset();
        global::UrlConfig::reset();
        gamevo::GameVOManager::getInstance().reset();
        // The base fixture goes last, the reverse of SetUp.
        ViewTest::TearDown();
    }

    // The fold over the comma operator maps the models one by one, in the order in which they are
    // named.
    template <class... M>
    void mapModels() {
        (lightmvc::Context::getInsance().modelMap().map<M>(), ...);
    }
    // Gives the mapped instance itself. The model must be mapped, since the injected pointer is
    // dereferenced without a check.
    template <class M>
    static M& model() {
        return *lightmvc::Context::getInjectInstance<M>();
    }

    static void loadTables() {
        using xmldata::XMLDataManager;
        // The levels 5, 10, 20, 8 and 15 are the unlock levels that the level guide looks for.
        // 1003 is the stage that the card upgrade guide waits for, and 101 and 102 are the bond
        // gift cards.
        XMLDataManager::parseXml(Table{{{"id", "shilian_unlock_level"}, {"value", "5"}},
                                       {{"id", "rank_unlock_level"}, {"value", "10"}},
                                       {{"id", "jinkuang_lv"}, {"value", "20"}},
                                       {{"id", "jineng_lv"}, {"value", "8"}},
                                       {{"id", "jiban_yindao_level"}, {"value", "15"}},
                                       {{"id", "card_lvup_guanqia"}, {"value", "1003"}},
                                       {{"id", "jiban_zhengsong_kapai1"}, {"value", "101"}},
                                       {{"id", "jiban_zhengsong_kapai2"}, {"value", "102"}}},
                                 "const");
        // The desc is a key into the language table below: step 5001 has "冒险引导", so its offer
        // reads "冒险已开启，去看看吗？".
        XMLDataManager::parseXml(Table{{{"id", "5001"}, {"target", "mc_maoxian"}, {"desc", "冒险引导"}},
                                       {{"id", "1000001"}, {"target", "btn_shengji"}, {"desc", "升级引导"}}},
                                 "xinshouyindao_lv");
        // Texts are looked up by key, and {0}, {1}, {2} are filled in by position. A key without a
        // row is shown as it is, which some tests rely on.
        XMLDataManager::parseXml(
            Table{{{"id", "某月某日"}, {"value", "{0}月{1}日"}},
                  {{"id", "禁言提示"}, {"value", "因{0}被禁言：{1}至{2}"}},
                  {{"id", "冒险引导"}, {"value", "冒险已开启，去看看吗？"}},
                  {{"id", "升级引导"}, {"value", "去升级卡牌吗？"}},
                  {{"id", "元宝数量不足，是否现在去充值"}, {"value", "元宝不足，去充值吗？"}}},
            "language");
        // A player of level 5 may have two friends; the friend request test counts up to this
        // limit.
        XMLDataManager::parseXml(Table{{{"id", "5"}, {"exp", "100"}, {"friend", "2"}}}, "level");
    }

    // A link that records what the operations do with the window.
    void record(const std::string& name) {
        // The three functions open, query and close. All work on the open set, so a window counts
        // as open until its close runs or a test clears the set.
        view::WindowLinks::add(name, {[this, name](ui::WindowParams params) {
                                          events.push_back("open " + name);
                                          // Each opening overwrites the parameters of the one
                                          // before, so a test has to read them before the next
                                          // window opens.
                                          lastParams = std::move(params);
                                          open.insert(name);
                                      },
                                      [this, name] { return open.count(name) > 0; },
                                      [this, name] {
                                          // Noted even when the window was not open, so a test can
                                          // see that an operation asked for the close.
                                          events.push_back("close " + name);
                                          open.erase(name);
                                      }});
    }

    // The level goes in as a server message would, and the user model then takes it up in
    // onGameInitComplete. This can be repeated to change the level within a test.
    void setPlayer(int level) {
        msg::UserS2C part;
        part.userLevel = level;
        msg::VossaS2CProto r;
        r.user = part;
        gamevo::GameVOManager::getInstance().setMessage(r);
        model<models::UserModel>().onGameInitComplete();
    }
    static void merge(const msg::VossaS2CProto& r) { gamevo::GameVOManager::getInstance().setMessage(r); }

    // Null when there is no alert, and also when the current one is of another type.
    static ui::JinggaoWindow* alert() {
        return dynamic_cast<ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
    }
    static void press(ui::Button& button) {
        core::QorEvent click(core::QorEvent::BUTTON_CLICK, std::string(button.view()->name()), true, true);
        button.container()->dispatchEvent(click);
    }
    static std::string alertText() {
        auto* shown = alert();
        return shown ? shown->descField()->text() : std::string("<none>");
    }
    // Names every request in the order it was sent, answered or not.
    std::vector<std::string> sent() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
        return names;
    }
    std::vector<std::string> floated() const { return flows->texts; }

    std::unique_ptr<nettest::FakeExchanges> exchanges;
    std::shared_ptr<global::FlowTextRecorder> flows;
    std::unique_ptr<net::TimerModel> clock;
    std::vector<std::string> events;
    std::set<std::string> open;
    ui::WindowParams lastParams;
    std::vector<int> started;
    int upgradeFlagAtStart = -2;
};

TEST_F(SharedOperationsTest, GuardedOpenersRefuseWithTheirTextAndOpenNothing) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* text;
    };
    // Each opener meets a player with no items, equipment or mounts, so each of the four guards
    // has to refuse.
    const Case cases[] = {
        {"forge", &CommonControlFun::gotoDazaoWindow, "没有材料"},
        {"equipment", &CommonControlFun::gotoEquipQianghua, "目前没有装备"},
        {"skill compose", &CommonControlFun::gotoSkillHechengWindow, "没有可用于合成的碎片"},
        {"mounts", &CommonControlFun::gotoZuoqiChakanWindow, "目前还没有坐骑"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flows->texts.clear();
        c.call();
        EXPECT_EQ(floated(), std::vector<std::string>{c.text});
    }
    // Checked once after the loop: no refused opener may have opened a window.
    EXPECT_TRUE(events.empty());

    // The openers without a guard, with their parameters.
    CommonControlFun::gotoSkillChakanWindow();
    CommonControlFun::gotoTujianScene();
    CommonControlFun::openBossWindow(true, 7);
    // get gives a pointer to the value if the key holds exactly the type asked for, which is why
    // the id is read as std::int32_t.
    EXPECT_EQ(*lastParams.get<bool>("openAtk"), true);
    EXPECT_EQ(*lastParams.get<std::int32_t>("bossXid"), 7);
    CommonControlFun::openMonvWindow();
    // Called without an argument, the opener still passes the parameter along, as false.
    EXPECT_EQ(*lastParams.get<bool>("fromBattle"), false);
    EXPECT_EQ(events, (std::vector<std::string>{"open SkillChakanWindow", "open TujianWindow",
                                                "open BossWindow", "open MonvtaWindow"}));
}

TEST_F(SharedOperationsTest, MaterialOfOneWeaponRecipeOpensTheForge) {
    // The recipe takes three materials, one of each. The bag below holds only 1001.
    xmldata::XMLDataManager::parseXml(Table{{{"id", "2001"},
                                             {"type", "wuqi"},
                                             {"cailiao1", "1001"},
                                             {"cailiao1_num", "1"},
                                             {"cailiao2", "9002"},
                                             {"cailiao2_num", "1"},
                                             {"cailiao3", "9003"},
                                             {"cailiao3_num", "1"}}},
                                      "equipDazao");
    msg::ItemS2C material;
    material.xid = 1001;
    material.num = 1;
    msg::VossaS2CProto bag;
    bag.items = std::vector<msg::ItemS2C>{material};
    merge(bag);
    CommonControlFun::gotoDazaoWindow();
    // One material out of three is enough: the guard asks whether something in the bag is used by
    // a recipe, not whether the recipe can be made.
    EXPECT_EQ(events, std::vector<std::string>{"open DazaoWindow"});
    EXPECT_TRUE(floated().empty());
}

TEST_F(SharedOperationsTest, TheDrawHubWaitsForTheModelWithOnePendingOpenAndEachOpenAsksAgain) {
    model<models::XuanxiuModel_V2>().onGameInitComplete();
    CommonControlFun::gotoXuanxiuWindow();
    // The model has no draw record yet, so the opener sends a request and waits instead of
    // opening.
    ASSERT_EQ(sent(), std::vector<std::string>{"XuanxiuInitHandler_V2"});
    // A refusal opens nothing; the next open still asks, and its success opens the hub once.
    exchanges->reply(0, nettest::replyOf("XuanxiuInitHandler_V2", -3, kNow));
    EXPECT_TRUE(events.empty());
    CommonControlFun::gotoXuanxiuWindow();
    // The refusal ended the first wait, so the second open sends a request of its own.
    ASSERT_EQ(sent(), (std::vector<std::string>{"XuanxiuInitHandler_V2", "XuanxiuInitHandler_V2"}));
    EXPECT_TRUE(events.empty());

    // The hub needs this record; its presence in the model is what later lets it open without
    // asking.
    msg::NewxuanxiuS2C record;
    record.haixuanCards = std::string("[101]");
    msg::VossaS2CProto answer = nettest::replyOf("XuanxiuInitHandler_V2", 1, kNow);
    answer.newxuanxiu = record;
    exchanges->reply(1, answer);
    // Two opens were asked for but only one window came: the refused one left nothing behind that
    // could open as well.
    EXPECT_EQ(events, std::vector<std::string>{"open NewXuanxiuxuanzeWindow"});

    // A later answer opens nothing more; with the record held the hub opens at once.
    net::S2CHanlder::instance().message_SN.dispatch("XuanxiuInitHandler_V2");
    // The wait is over after one success, so another answer with the same name finds nobody to
    // open the hub.
    EXPECT_EQ(events.size(), 1u);
    CommonControlFun::gotoXuanxiuWindow();
    EXPECT_EQ(events.size(), 2u);
    // The last open sent no request, because the record was already held.
    EXPECT_EQ(exchanges->size(), 2u);
}

TEST_F(SharedOperationsTest, ADrawModelMadeAnewWhileAnOpenWaitsTakesANewOne) {
    // The game is left before the draw model answers; the next model is asked again.
    model<models::XuanxiuModel_V2>().onGameInitComplete();
    CommonControlFun::gotoXuanxiuWindow();
    auto& models = lightmvc::Context::getInsance().modelMap();
    // The model is shut down before it is unmapped, as it would be when the player leaves the
    // game, and the waiting open must end with it.
    model<models::XuanxiuModel_V2>().destory();
    models.unmap<models::XuanxiuModel_V2>();
    models.map<models::XuanxiuModel_V2>();
    // The new model has to go through its own init, since nothing carries over from the old one.
    model<models::XuanxiuModel_V2>().onGameInitComplete();
    CommonControlFun::gotoXuanxiuWindow();
    // The wait on the old model doesn't count as pending any more, or the second open would have
    // sent nothing.
    ASSERT_EQ(exchanges->size(), 2u);
    net::S2CHanlder::instance().message_SN.dispatch("XuanxiuInitHandler_V2");
    // One window, not two: the answer reaches the new wait only.
    EXPECT_EQ(events, std::vector<std::string>{"open NewXuanxiuxuanzeWindow"});
}

TEST_F(SharedOperationsTest, TheMerchantJumpsToTheMapFirstAndOpensOnceWhileInTown) {
    auto& merchant = model<models::ShoujiModel>();
    merchant.onGameInitComplete();
    // The jump comes at once, before it is known whether the merchant is there; the window has to
    // wait for the activity list.
    CommonControlFun::openXiyufushang();
    EXPECT_EQ(events, std::vector<std::string>{"jump Label_QiyuScene"});
    ASSERT_EQ(sent(), std::vector<std::string>{"GetHuodongListHandler"});

    msg::HuodongswitchS2C seller;
    seller.id = models::ShoujiModel::ShoujiHuodongId;
    // The merchant is in town from one second before kNow to one second after.
    seller.startTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kNow - 1000));
    seller.endTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kNow + 1000));
    msg::VossaS2CProto answer = nettest::replyOf("GetHuodongListHandler", 1, kNow);
    answer.huodongswitchs = std::vector<msg::HuodongswitchS2C>{seller};
    exchanges->reply(0, answer);
    // The answer opens the window by itself, with no second call.
    EXPECT_EQ(events, (std::vector<std::string>{"jump Label_QiyuScene", "open ShoujiDuihuanWindow"}));

    // Open already: only the jump.
    CommonControlFun::openXiyufushang();
    EXPECT_EQ(events.size(), 3u);
    // Marked as closed again, so that only the merchant's hours can keep the window shut below.
    open.clear();
    // One millisecond past the end time of kNow + 1000.
    clock->init(kNow + 1001);
    CommonControlFun::openXiyufushang();
    EXPECT_EQ(events.back(), "jump Label_QiyuScene");
    EXPECT_EQ(floated(), std::vector<std::string>{"西域富商已经打烊"});
    // The list is asked for once only; the later calls use the one already held.
    EXPECT_EQ(exchanges->size(), 1u);
}

TEST_F(SharedOperationsTest, TheChestOfferIsAnsweredOnceAndOpensOnlyAHeldChest) {
    // The view data needs the chest's row and its reward item's row.
    xmldata::XMLDataManager::parseXml(Table{{{"id", "6"}, {"tag", "reward"}, {"reward_item", "1002"}}},
                                      "copy_box");
    auto& chests = model<models::CopyBoxModel>();
    chests.onGameInitComplete();
    // With no offer the answer is false, which tells the caller to go on with something else.
    EXPECT_FALSE(CommonControlFun::showCopyBoxWindow());

    // Offered but no longer held: true, nothing opened; then nothing to offer.
    chests.couldShowCopyBox = true;
    // Chest 5 was never added, so the offer points at a chest that the player doesn't hold.
    chests.showCopyBoxId = 5;
    EXPECT_TRUE(CommonControlFun::showCopyBoxWindow());
    EXPECT_TRUE(events.empty());
    // The offer was used up by the call above, although nothing could be opened for it.
    EXPECT_FALSE(CommonControlFun::showCopyBoxWindow());

    msg::CopyboxS2C box;
    box.id = 6;
    box.modifyType = 1;
    msg::VossaS2CProto added;
    added.copyboxs = std::vector<msg::CopyboxS2C>{box};
    merge(added);
    // The test doesn't set couldShowCopyBox this time: the arrival of the new chest makes the
    // offer.
    EXPECT_TRUE(CommonControlFun::showCopyBoxWindow());
    EXPECT_EQ(events, std::vector<std::string>{"open QiyuWindow"});
    const auto* data = lastParams.as<std::shared_ptr<models::CopyBoxData>>();
    ASSERT_NE(data, nullptr);
    // Compares pointers: the window gets the very object that the model gives for chest 6, not a
    // copy of it.
    EXPECT_EQ(*data, chests.getCopyBoxDataById(6));
}

TEST_F(SharedOperationsTest, GuildOperationsCloseAndOpenTheirWindowsAndTheWarWindowFollowsThePhase) {
    // Founding a guild swaps the application window for the main one, and disbanding closes the
    // main one.
    CommonControlFun::banghuiChuangjianSucDo();
    CommonControlFun::banghuiJiesanSucDo();
    EXPECT_EQ(events, (std::vector<std::string>{"close BanghuiShenqingWindow", "open BanghuiMainWindow",
                                                "close BanghuiMainWindow"}));

    msg::GonghuiS2C record;
    // The guild's times are in seconds while the clock is in milliseconds, so the three phases
    // begin at 1'000'000, 2'000'000 and 3'000'000 on the clock.
    record.banghuizhanBaomingTime = proto::UInt64::fromValue(1000);
    record.banghuizhanBattleTime = proto::UInt64::fromValue(2000);
    record.banghuizhanRewardTime = proto::UInt64::fromValue(3000);
    msg::VossaS2CProto guild;
    guild.gonghui = record;
    merge(guild);
    model<models::GonghuiModel>().onGameInitComplete();
    struct Case {
        double now;
        const char* window;
    };
    // At 1'500'000 the clock is 1500 seconds in, between sign-up at 1000 and battle at 2000. At
    // 500 seconds sign-up hasn't begun, and the reward window is shown, as it is after 3000.
    for (const Case c :
         {Case{1'500'000, "BanghuizhanBaomingWindow"}, Case{2'500'000, "BanghuizhanZhandouWindow"},
          Case{3'500'000, "BanghuizhanLingjiangWindow"}, Case{500'000, "BanghuizhanLingjiangWindow"}}) {
        SCOPED_TRACE(c.now);
        events.clear();
        clock->init(c.now);
        view::Util::openBanghuizhan();
        EXPECT_EQ(events, std::vector<std::string>{std::string("open ") + c.window});
    }
}

TEST_F(SharedOperationsTest, TheCashShortOfferOpensTheRechargeWindowOnceOnOk) {
    CommonControlFun::cashNotEnoughDo();
    EXPECT_EQ(alertText(), "元宝不足，去充值吗？");
    // Cancel must leave the recharge window closed, and the offer must be able to come again.
    press(*alert()->cancelButton());
    EXPECT_TRUE(events.empty());

    CommonControlFun::cashNotEnoughDo();
    press(*alert()->_btn_queding);
    EXPECT_EQ(events, std::vector<std::string>{"open NewChongzhiWindow"});
    // The link now reports the window as open, so opening it again does nothing.
    view::Util::openChongzhiWinodow();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SharedOperationsTest, ConfirmCallsItsFunctionOnOkOnlyAndTheChatBanNoticeNeedsNone) {
    // The notice below holds clock times, so the zone is fixed to keep its text the same on every
    // machine.
    rt::LocalTime::setTimeZone("UTC");
    int confirmed = 0;
    // The first argument is a language key; the dialog shows the text of its row.
    CommonControlFun::confirmDoSth("升级引导", [&] { ++confirmed; });
    EXPECT_EQ(alertText(), "去升级卡牌吗？");
    press(*alert()->cancelButton());
    EXPECT_EQ(confirmed, 0);
    CommonControlFun::confirmDoSth("升级引导", [&] { ++confirmed; });
    press(*alert()->_btn_queding);
    EXPECT_EQ(confirmed, 1);

    msg::JinyanS2C ban;
    ban.desc = std::string("刷屏");
    ban.startTime = proto::UInt64::fromValue(1404551100000);  // 2014-07-05 09:05 UTC
    ban.endTime = proto::UInt64::fromValue(1404637500000);    // a day later
    msg::VossaS2CProto r;
    r.jinyan = ban;
    merge(r);
    // {0} takes the reason, {1} the start and {2} the end, each time as month, day, hour and
    // minute.
    EXPECT_EQ(view::Util::getJinyanShowDesc(), "因刷屏被禁言：07月05日 09:05至07月06日 09:05");
    CommonControlFun::JinyanDo();
    EXPECT_EQ(alertText(), view::Util::getJinyanShowDesc());
    press(*alert()->_btn_queding);
    // OK just closes the notice, with no function to call behind it.
    EXPECT_EQ(alert(), nullptr);
    EXPECT_TRUE(events.empty());
    // The zone holds for the whole process, so it is put back for the tests that follow.
    rt::LocalTime::restoreTimeZone();
}

TEST_F(SharedOperationsTest, TheLevelGuideIsOfferedOnlyAtAnUnlockLevelAndWhileNoneRuns) {
    // No unlock level is 4, so there is nothing to offer.
    setPlayer(4);
    CommonControlFun::showLevelUpGuide();
    EXPECT_EQ(alert(), nullptr);

    setPlayer(5);
    // Level 5 does unlock something, so only the running guide holds the offer back here.
    global::LevelGuideManager::setGuiding(true);
    CommonControlFun::showLevelUpGuide();
    EXPECT_EQ(alert(), nullptr);
    global::LevelGuideManager::setGuiding(false);

    CommonControlFun::showLevelUpGuide();
    // The step is set as soon as the offer shows; the guide itself starts only on OK.
    EXPECT_EQ(global::LevelGuideManager::currentStep(), 5001);
    EXPECT_EQ(alertText(), "冒险已开启，去看看吗？");
    press(*alert()->_btn_queding);
    EXPECT_EQ(started, std::vector<int>{5001});
}

TEST_F(SharedOperationsTest, TheCardUpgradeGuideNeedsTheServersFlagAndItsStageAndClearsTheFlagFirst) {
    CommonControlFun::proccessCardUpgradeGuide();
    EXPECT_EQ(alert(), nullptr);  // no flag, no stage

    msg::ExtrdataS2C extra;
    // The flag and the stage record arrive together. Both are needed, but they are not enough yet.
    extra.guideUpgrade = 1;
    msg::VossaS2CProto r;
    r.extrdata = extra;
    msg::CopyS2C stage;
    stage.xid = 1003;
    r.copys = std::vector<msg::CopyS2C>{stage};
    merge(r);
    CommonControlFun::proccessCardUpgradeGuide();
    EXPECT_EQ(alert(), nullptr);  // no stage fought yet

    // The model now points to stage 1003, the one named in the const table, as the stage just
    // fought.
    model<models::MapModel>().cacheCopyVo = gamevo::GameVOManager::getInstance().getCopyVOByxid(1003);
    // Every other condition is met now, so this shows that a running guide alone is enough to stop
    // the offer.
    global::LevelGuideManager::setGuiding(true);
    CommonControlFun::proccessCardUpgradeGuide();
    EXPECT_EQ(alert(), nullptr);
    global::LevelGuideManager::setGuiding(false);

    CommonControlFun::proccessCardUpgradeGuide();
    EXPECT_EQ(alertText(), "去升级卡牌吗？");
    press(*alert()->_btn_queding);
    EXPECT_EQ(started, std::vector<int>{global::LevelGuideManager::UpgradeGuideStep});
    // The starter saw 0, so the flag was cleared before the guide began. Cleared later, it could
    // bring up the same offer again while the guide starts.
    EXPECT_EQ(upgradeFlagAtStart, 0);
}

TEST_F(SharedOperationsTest, TheBondGiftCardsShowOneOfEachAndTheirCloseOffersTheGuide) {
    // Level 5 is an unlock level, which lets the guide offer appear after the window closes.
    setPlayer(5);
    CommonControlFun::showJibanSendCard();
    // The reward window is opened directly and not through a recorded link, so it is looked up in
    // the window manager.
    auto window = ui::WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>();
    ASSERT_NE(window, nullptr);
    const auto* pack = window->_params.get<std::shared_ptr<models::RewardsPackDataNew>>("data");
    ASSERT_NE(pack, nullptr);
    // Both card ids come from the const table, each with a count of 1.
    EXPECT_EQ((*pack)->bouns_kapais.positiveEntries(),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{101, 1}, {102, 1}}));
    // The callback is taken out of the parameters and run by hand with empty arguments, so the
    // test doesn't depend on a button press.
    const auto* close = window->_params.get<view::CommonRewardWindow::CallBack>("callBack");
    ASSERT_NE(close, nullptr);
    // The guide must wait for the callback; offered now, it would appear on top of the gift cards.
    EXPECT_EQ(alert(), nullptr);
    (*close)({});
    EXPECT_EQ(alertText(), "冒险已开启，去看看吗？");
}

TEST_F(SharedOperationsTest, TheFirstStepOfEachUnlockLevel) {
    struct Case {
        int level;
        int step;
    };
    // The steps can't be worked out from the level: 5 gives 5001 and 10 gives 10001, but 8 gives
    // 6001. A level that unlocks nothing, such as 6, gives -1.
    for (const Case c :
         {Case{5, 5001}, Case{10, 10001}, Case{20, 20001}, Case{8, 6001}, Case{15, 15001}, Case{6, -1}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(view::levelGuideFirstStep(c.level), c.step);
    }
}

TEST_F(SharedOperationsTest, TimeTextsInTheDevicesZoneWithTwoDigitNumbers) {
    rt::LocalTime::setTimeZone("Asia/Shanghai");
    const double ms = 1404522303000;  // 2014-07-05 01:05:03 UTC, 09:05:03 in Shanghai
    // The hour is written as 09 and not 9; all the parts are filled up to two digits.
    EXPECT_EQ(CommonControlFun::timeToString(ms), "09:05:03");
    EXPECT_EQ(CommonControlFun::timeToYMRHMS(ms), "2014.07.05 09:05:03");
    EXPECT_EQ(CommonControlFun::timeToYMR(ms), "2014.07.05");
    EXPECT_EQ(CommonControlFun::timeToMRHM(ms), "07月05日 09:05");
    // Midnight is hour 00 and not 24.
    EXPECT_EQ(CommonControlFun::timeToString(1404576000000), "00:00:00");  // midnight in Shanghai
    // The table is loaded again without the date pattern. The key then stands in for the text, and
    // since it has no {0} or {1}, month and day are lost while the time is still added.
    xmldata::XMLDataManager::parseXml(Table{{{"id", "other"}, {"value", "x"}}}, "language");
    EXPECT_EQ(CommonControlFun::timeToMRHM(ms), "某月某日 09:05");
    // A time from the wire past the calendar (2^64 - 1 read as a real) is held at its edge.
    EXPECT_EQ(CommonControlFun::timeToYMR(18446744073709551615.0), CommonControlFun::timeToYMR(8.64e15));
    // The early edge is held in the same way. 8.64e15 milliseconds are a hundred million days,
    // counted either way from 1970.
    EXPECT_EQ(CommonControlFun::timeToYMRHMS(-1e300), CommonControlFun::timeToYMRHMS(-8.64e15));
    rt::LocalTime::restoreTimeZone();
}

TEST_F(SharedOperationsTest, BreathingRunsOneCycleAndAStopKeepsTheScale) {
    auto button = std::make_shared<rt::Sprite>();
    CommonControlFun::setBreathEffect(button);
    // Set twice on purpose: the second call must not add another effect, and the values below are
    // those of a single one.
    CommonControlFun::setBreathEffect(button);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1.0);
    // The time is moved first and the frame then applies it. After one second the button is at its
    // smallest, 0.8, and after two it is back at full size.
    runtime->advance(1000);
    frames(1);
    EXPECT_NEAR(button->scaleX(), 0.8, 1e-9);
    EXPECT_NEAR(button->scaleY(), 0.8, 1e-9);
    runtime->advance(1000);
    frames(1);
    EXPECT_NEAR(button->scaleX(), 1.0, 1e-9);
    // Half a second into the next cycle the button is shrinking again. Only the bounds are
    // checked, so the curve between 1.0 and 0.8 is left open.
    runtime->advance(500);
    frames(1);
    const double midway = button->scaleX();
    EXPECT_LT(midway, 1.0);
    EXPECT_GT(midway, 0.8);

    CommonControlFun::stopBreathEffect(button.get());
    EXPECT_FALSE(CommonControlFun::isBreathing(button.get()));
    runtime->advance(1000);
    frames(1);
    // The button stays at the scale it had when stopped; stopping doesn't set it back to 1.0.
    EXPECT_DOUBLE_EQ(button->scaleX(), midway);

    CommonControlFun::setBreathEffect(button);
    // Starting again sets the full size at once, before a frame runs, so the new cycle doesn't
    // begin from the midway scale.
    EXPECT_DOUBLE_EQ(button->scaleX(), 1.0);
    runtime->advance(1000);
    frames(1);
    EXPECT_NEAR(button->scaleX(), 0.8, 1e-9);
}

TEST_F(SharedOperationsTest, LineUpTextsGiveTheFirstFiveCardsInSlotOrder) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> ids;
    };
    // Keys are slots and values are card ids. The order is by number: "10" comes after "8", where
    // sorted text would put it before "2". The first case has seven cards and keeps five. In the
    // second, slot 15 counts and slot 16 doesn't, and an id written as text is read too.
    const Case cases[] = {
        {R"({"2":102,"4":104,"6":106,"8":108,"10":110,"12":112,"14":114})", {102, 104, 106, 108, 110}},
        {R"({"15":115,"1":"101","16":116})", {101, 115}},
        {"{}", {}},
        {"not json", {}},
        {"[1,2]", {}},
    };
    // Text that is no JSON object, be it broken or an array, gives an empty list and no error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CommonControlFun::convertToCardIdArray(c.text), c.ids);
    }
}

TEST_F(SharedOperationsTest, TimeWindowsIncludeBothEndsAndTheOwnIdIsTheSessions) {
    struct Case {
        double start, end;
        bool success;
        std::int32_t code;
    };
    // Now equal to the start or to the end still counts as inside, with code 0. One millisecond
    // outside gives a code that tells too early from too late.
    const Case cases[] = {{kNow, kNow + 1, true, 0},
                          {kNow - 1, kNow, true, 0},
                          {kNow + 1, kNow + 2, false, models::JudgeResult::CD_Time_Nonarrival},
                          {kNow - 2, kNow - 1, false, models::JudgeResult::CD_Time_Out}};
    for (const Case& c : cases) {
        const models::JudgeResult r = CommonControlFun::checkIfIsInTime(c.start, c.end);
        EXPECT_EQ(r.success, c.success);
        EXPECT_EQ(r.code, c.code);
    }

    EXPECT_FALSE(CommonControlFun::checkIfMySelf(0));  // no session yet
    // The session keeps the id as text while the check takes a number.
    global::KWBaseData::userId = "30012";
    EXPECT_TRUE(CommonControlFun::checkIfMySelf(30012));
    // 3001 is the beginning of 30012, so the whole id has to match and not only its first digits.
    EXPECT_FALSE(CommonControlFun::checkIfMySelf(3001));
}

TEST_F(SharedOperationsTest, AFriendRequestIsRefusedAtTheLevelsLimit) {
    setPlayer(5);  // two friends allowed
    msg::VossaS2CProto list;
    list.friends = std::vector<msg::FriendS2C>(1);
    (*list.friends)[0].uid = 9;
    merge(list);
    CommonControlFun::addFriend("李白");
    // One friend of the two allowed: the request goes out.
    EXPECT_EQ(sent(), std::vector<std::string>{"AddFriendHandler"});
    // A second friend reaches the limit. The list is full when the count equals it, not only when
    // it is passed.
    list.friends->push_back({});
    (*list.friends)[1].uid = 10;
    merge(list);
    CommonControlFun::addFriend("杜甫");
    // The refusal comes before the network: no second request, only the floating text.
    EXPECT_EQ(exchanges->size(), 1u);
    EXPECT_EQ(floated(), std::vector<std::string>{"好友已达上限"});
}

TEST_F(SharedOperationsTest, TheMuteHoldsUntilItsEndTime) {
    EXPECT_FALSE(view::Util::checkIfJinyan());  // no record
    struct Case {
        double end;
        bool muted;
    };
    // The mute is over at its very end time: kNow + 1 still mutes, kNow doesn't. An end time of 0
    // means no mute.
    for (const Case c : {Case{0, false}, Case{kNow, false}, Case{kNow + 1, true}, Case{kNow - 1, false}}) {
        SCOPED_TRACE(c.end);
        msg::JinyanS2C ban;
        ban.endTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(c.end));
        msg::VossaS2CProto r;
        r.jinyan = ban;
        merge(r);
        EXPECT_EQ(view::Util::checkIfJinyan(), c.muted);
        // The check for the world chat has to agree with the general one in each case.
        EXPECT_EQ(view::Util::checkIfShijieliaotianJinyan(), c.muted);
    }
}

TEST_F(SharedOperationsTest, GuildChatNeedsAGuildAndSaysSoEachTime) {
    model<models::GonghuiModel>().onGameInitComplete();
    EXPECT_FALSE(view::Util::checkCouldBanghuiLiaotian());
    // Asked twice because the text must come each time, not just the first.
    EXPECT_FALSE(view::Util::checkCouldBanghuiLiaotian());
    EXPECT_EQ(floated(),
              (std::vector<std::string>{"需要加入帮会才能进行帮会聊天", "需要加入帮会才能进行帮会聊天"}));
    msg::BanghuiselfdataS2C self;
    self.bid = 3;
    msg::VossaS2CProto r;
    r.banghuiselfdata = self;
    merge(r);
    // The model takes up the new membership only when it is initialised again.
    model<models::GonghuiModel>().onGameInitComplete();
    EXPECT_TRUE(view::Util::checkCouldBanghuiLiaotian());
    // Still the two texts from before: a player with a guild is told nothing.
    EXPECT_EQ(floated().size(), 2u);
}

TEST_F(SharedOperationsTest, SharingNeedsEveryCondition) {
    bool osAllows = true, channelShares = true;
    view::FeatureLinks::instance().checkMacVersionCould = [&] { return osAllows; };
    view::FeatureLinks::instance().platformSupportShare = [&] { return channelShares; };
    auto& guide = global::PlayerGuideManager::getInstance();
    // Puts all five conditions in place. It runs again before each spoiler, so a refusal can only
    // come from the one condition just taken away.
    auto allSet = [&] {
        osAllows = channelShares = true;
        guide._tutorialComplete = true;
        global::LevelGuideManager::setGuiding(false);
        util::SwitchManager::getInstance().Switch_Share = true;
    };
    allSet();
    EXPECT_TRUE(view::Util::checkIfCouldShare());
    const std::pair<const char*, std::function<void()>> spoilers[] = {
        {"old OS", [&] { osAllows = false; }},
        {"tutorial", [&] { guide._tutorialComplete = false; }},
        {"guide", [] { global::LevelGuideManager::setGuiding(true); }},
        {"channel", [&] { channelShares = false; }},
        {"switch", [] { util::SwitchManager::getInstance().Switch_Share = false; }}};
    for (const auto& [what, spoil] : spoilers) {
        SCOPED_TRACE(what);
        allSet();
        spoil();
        EXPECT_FALSE(view::Util::checkIfCouldShare());
    }
    // The guiding state is shared by the whole process, and the spoiler loop may have left it on.
    global::LevelGuideManager::setGuiding(false);
}

TEST_F(SharedOperationsTest, ANewAdventureChapterIsAnnouncedOnce) {
    // Without a newly reached chapter nothing is announced.
    view::Util::showMaoxianDaguanUpWindow();
    EXPECT_EQ(alert(), nullptr);
    model<models::MaoxianModel>().markActivityNewDaguan();
    view::Util::showMaoxianDaguanUpWindow();
    // The mark is cleared when the announcement shows, without waiting for OK, so it can't appear
    // twice.
    EXPECT_FALSE(model<models::MaoxianModel>().hasActivityNewDaguan());
    // The language table has no row for this text, so its key is shown.
    EXPECT_EQ(alertText(), "冒险大关通关提示");
    press(*alert()->_btn_queding);
    // The inner adventure window closes before the first one opens.
    EXPECT_EQ(events, (std::vector<std::string>{"close Maoxian2Window", "open Maoxian1Window"}));
}

TEST_F(SharedOperationsTest, TheRechargePromptClosesBeforeTheRechargeWindowOpens) {
    // Starts as true, so the test also fails if the recharge window is never opened.
    bool promptOpenAtRecharge = true;
    // Takes the place of the recorded link of the same name, in order to look for the prompt at
    // the exact moment the recharge window opens.
    view::WindowLinks::add(
        "NewChongzhiWindow",
        {[&](ui::WindowParams) {
             promptOpenAtRecharge =
                 ui::WindowManager::getCurrentOpenedWindowByClass<view::ChongzhiTishiWindow>() != nullptr;
             // From here on the link reports the window as open, which the second half of the test
             // depends on.
             open.insert("NewChongzhiWindow");
             events.push_back("open NewChongzhiWindow");
         },
         [&] { return open.count("NewChongzhiWindow") > 0; },
         {}});
    ui::WindowManager::getWindowByClass<view::ChongzhiTishiWindow>()->open();
    auto prompt = ui::WindowManager::getCurrentOpenedWindowByClass<view::ChongzhiTishiWindow>();
    press(*prompt->chongzhiButton());
    EXPECT_FALSE(promptOpenAtRecharge);
    EXPECT_EQ(ui::WindowManager::getCurrentOpenedWindowByClass<view::ChongzhiTishiWindow>(), nullptr);

    // With a recharge window open the prompt only closes; its other buttons only close.
    using Pick = const std::shared_ptr<ui::Button>& (view::ChongzhiTishiWindow::*)() const;
    // The pointers to member functions let one loop press all three buttons, each on a freshly
    // opened prompt. The recharge button comes first and must find the recharge window already
    // open.
    for (const Pick pick :
         {Pick(&view::ChongzhiTishiWindow::chongzhiButton), Pick(&view::ChongzhiTishiWindow::closeButton),
          Pick(&view::ChongzhiTishiWindow::quxiaoButton)}) {
        ui::WindowManager::getWindowByClass<view::ChongzhiTishiWindow>()->open();
        auto shown = ui::WindowManager::getCurrentOpenedWindowByClass<view::ChongzhiTishiWindow>();
        press(*((*shown).*pick)());
        EXPECT_EQ(ui::WindowManager::getCurrentOpenedWindowByClass<view::ChongzhiTishiWindow>(), nullptr);
    }
    // One opening in all: none of the three later presses asked for the window again.
    EXPECT_EQ(events, std::vector<std::string>{"open NewChongzhiWindow"});
}

// A minimal feature window, giving only a title to the plain frame. The default parameters let it
// be made without any.
class FrameUnderTest : public view::PlainFrameWindow {
public:
    explicit FrameUnderTest(ui::WindowParams params = {}) : PlainFrameWindow(std::move(params), "打造") {}
};

TEST_F(SharedOperationsTest, APlainFrameOpensThroughItsLinkAndClosesByItsButton) {
    // Adding by type replaces the recorder under this name with a link that opens a real window,
    // so isOpen now follows the window manager and not the open set.
    view::WindowLinks::add<FrameUnderTest>("DazaoWindow");
    EXPECT_FALSE(view::WindowLinks::isOpen("DazaoWindow"));
    CommonControlFun::gotoSkillChakanWindow();  // another name: still recorded
    view::WindowLinks::open("DazaoWindow");
    auto frame = ui::WindowManager::getCurrentOpenedWindowByClass<FrameUnderTest>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "打造");
    EXPECT_TRUE(view::WindowLinks::isOpen("DazaoWindow"));
    press(*frame->closeButton());
    EXPECT_FALSE(view::WindowLinks::isOpen("DazaoWindow"));
    // A name without a link is refused with false.
    EXPECT_FALSE(view::WindowLinks::open("NoSuchWindow"));

    // The help page opens once.
    CommonControlFun::showHelpWebpage();
    CommonControlFun::showHelpWebpage();
    EXPECT_NE(ui::WindowManager::getCurrentOpenedWindowByClass<ui::Wnd_Gonglve>(), nullptr);
}

TEST_F(SharedOperationsTest, TheConsoleAnswersTheBondCardsAndTheUpgradeOffer) {
    // Commands are kept for the whole process, so they are reset before, to show that the install
    // adds them, and again after, for the next test.
    ui::TAbDebug::reset();
    view::installSharedDebugCommands();
    EXPECT_TRUE(ui::TAbDebug::hasCommand("jiban"));
    EXPECT_TRUE(ui::TAbDebug::hasCommand("upgrade"));
    ui::TAbDebug::reset();
}

}  // namespace
