// The world bosses' windows over the shell: the list's pages, choice of
// page, first data, claim and refresh; the attack window's texts, seconds,
// refreshes, challenge and clearing; the heroines, reward and ranking.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreViewEvent.h"
#include "gamevo/BosspaimingpersionVO.h"
#include "gamevo/BosstiaozhanVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/BossModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/LocalTime.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Mark_PageScroll.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "ui/support/GoldenImage.h"
#include "view/boss/BossMediators.h"
#include "view/boss/BossWindows.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using WM = ui::WindowManager;
using namespace view;

// Milliseconds. Its calendar day is what counts, as at() replaces the time of day.
constexpr std::int64_t kSomeDay = 1700000000000;

// Loads a table from bare node rows by wrapping them in a root element. A failed ASSERT leaves
// this helper but not its caller: the test is marked failed and SetUp goes on without the table.
void table(const std::string& name, const std::string& rows) {
    xmldata::XmlTableSource source("<root>" + rows + "</root>");
    ASSERT_TRUE(source.ok());
    xmldata::XMLDataManager::parseXml(source, name);
}

// Fixture with four bosses, a fake server and a clock that stands still unless a test moves it.
// Boss records arrive either as replies through answer() or straight through the game data store.
class BossWindowsTest : public MainShellTest {
protected:
    void SetUp() override {
        // Set before anything computes a time of day, because the bosses' opening hours are
        // compared in local time. TearDown restores the zone as its last step.
        rt::LocalTime::setTimeZone("Asia/Shanghai");
        MainShellTest::SetUp();
        // These three hold static state that could carry over from an earlier test, so they are
        // cleared before the address and the fake exchanges are installed.
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        exchanges = std::make_unique<nettest::FakeExchanges>();
        // Boss 1 is open from 12:00 to 12:30, boss 2 from 20:00 to 20:30, with its start written
        // without seconds, and boss 3 from 21:00 to 21:30. Boss 4 has a row but no page of its
        // own.
        table("boss",
              R"(<node id="1" name="吕布" monster="60100" start_time="12:00:00" end_time="12:30:00"/>)"
              R"(<node id="2" name="董卓" monster="60101" start_time="20:00" end_time="20:30:00"/>)"
              R"(<node id="3" name="张角" monster="60100" start_time="21:00:00" end_time="21:30:00"/>)"
              R"(<node id="4" name="无页" monster="60100" start_time="22:00:00" end_time="22:30:00"/>)");
        // Bosses 1, 3 and 4 share the monster with 10000 life at level 80, the base of the
        // percentages and life texts checked below.
        table("monster", R"(<node id="60100" name="吕布" hp="10000" lv="80" monster="boss_lvbu"/>)"
                         R"(<node id="60101" name="董卓" hp="20000" lv="70" monster="boss_dongzhuo"/>)");
        table("kapai",
              R"(<node id="101" name="貂蝉"/><node id="201" name="大乔"/><node id="301" name="小乔"/>)");
        // Four heroine rows, matching the list [1,2,3,4] in boss(). The fourth uses card 101 again
        // with a different card_id_back.
        table("teshumeiren", R"(<node id="1" card_id="101" card_id_back="[101]"/>)"
                             R"(<node id="2" card_id="201" card_id_back="[201]"/>)"
                             R"(<node id="3" card_id="301" card_id_back="[301]"/>)"
                             R"(<node id="4" card_id="101" card_id_back="[102]"/>)");
        // The single reward row. A record gets it by rankJiangliId 2, whatever rank the player
        // reached.
        table("yingxiongbang", R"(<node id="2" reward_money="25000" reward_shengwang="500"/>)");
        enterGame();
        // Several expectations come from here: the 5000 shown as the price, the heroines' 0.29 and
        // 0.3, the clearing cost of 10 and the VIP level 5 from which the reward shows its extra
        // amount.
        table("const",
              R"(<node id="yuanbaoshuItemId" value="8"/><node id="tili_item_limit" value="3"/>)"
              R"(<node id="boss_money" value="5000"/><node id="boss_cash" value="20"/>)"
              R"(<node id="boss_jiacheng" value="0.05"/><node id="boss_jiacheng_shangxian" value="0.5"/>)"
              R"(<node id="boss_cd_cost" value="10"/><node id="vip_shengwang" value="5"/>)"
              R"(<node id="shanghai_xishu_1" value="0.29"/><node id="shanghai_xishu_2" value="0.2"/>)"
              R"(<node id="shanghai_xishu_3" value="0.3"/>)");
        table("language",
              R"(<node id="排名" value="第{0}名"/><node id="挑战开启时间" value="每日{0}开启"/>)"
              R"(<node id="特殊美人伤害描述" value="伤害提高{0}%"/><node id="boss挑战" value="挑战冷却中"/>)"
              R"(<node id="挑战清除cd" value="花费{0}元宝清除挑战冷却？"/>)");
        auto& context = lightmvc::Context::getInsance();
        // Both models are mapped before they are fetched; the raw pointers kept from here are
        // borrowed, not owned.
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<models::BossModel>();
        clock = lightmvc::Context::getInjectInstance<net::TimerModel>();
        model = lightmvc::Context::getInjectInstance<models::BossModel>();
        model->onGameInitComplete();
        context.mediatorMap().map<BossWindow, MDI_Boss>();
        context.mediatorMap().map<BossAtkWindow, MDI_BossAtk>();
        context.mediatorMap().map<BossMeirenWindow, MDI_BossMeiren>();
        context.mediatorMap().map<BossRewardWindow, MDI_BossReward>();
        context.mediatorMap().map<BossShanghaiPaiming, MDI_BossShanghaiPaiming>();
        // Ten minutes into boss 1's window, so tests start with it open and 20 minutes left.
        at(12, 10, 0);
    }
    // Windows are closed, and a frame runs, while the exchanges still exist; only then are they
    // destroyed. cacheXid is static, so a challenge made in one test would otherwise show in the
    // next.
    void TearDown() override {
        WM::closeAllWindow();
        frames(1);
        net::Communication::reset();
        exchanges.reset();
        global::UrlConfig::reset();
        models::BossModel::cacheXid = 0;
        MainShellTest::TearDown();
        rt::LocalTime::restoreTimeZone();
    }
    // Moves the server clock to a time on the fixed day. No second tick is raised, so a test that
    // wants an open window to notice must dispatch secondTimer_SN itself.
    void at(int h, int m, int s) {
        clock->init(static_cast<double>(rt::LocalTime::timeOfDayOn(kSomeDay, h, m, s, 0)));
    }
    double now() const { return clock->serverTime(); }
    // A living boss with 4000 life, which is 40% for the monster with 10000. Ranks, rewards and
    // cooldowns are left unset, so a test adds just the ones it is about.
    static msg::BosstiaozhanS2C boss(std::int32_t xid) {
        msg::BosstiaozhanS2C b;
        b.xid = xid;
        b.monsterId = xid == 2 ? 60101 : 60100;
        b.curBossXueliang = 4000;
        b.teshuCards = "[1,2,3,4]";
        return b;
    }
    // Handler names of the requests so far, oldest first.
    std::vector<std::string> sent() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
        return names;
    }
    // Answers the request at index i, which need not be the newest, and runs a frame. With no
    // records the part stays absent from the reply instead of being sent as an empty list.
    void answer(std::size_t i, std::int32_t code, std::vector<msg::BosstiaozhanS2C> records = {}) {
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code, now());
        if (!records.empty()) r.bosstiaozhans = std::move(records);
        exchanges->reply(i, r);
        frames(1);
    }
    long sentCount(const std::string& name) const {
        const auto names = sent();
        return std::count(names.begin(), names.end(), name);
    }
    // A tap delivered to the object itself, wherever the pager has put it.
    static void click(rt::DisplayObject& object) {
        rt::MouseEvent event(rt::MouseEvent::CLICK);
        object.dispatchEvent(event);
    }
    // The newest floating text, or an empty string if there is none. Texts are not cleared here,
    // so an old one can still be read after a step that floats nothing.
    std::string lastFlow() const { return flows->texts.empty() ? std::string() : flows->texts.back(); }
    // Hands back the window it asked for without checking that it is open.
    template <class W>
    std::shared_ptr<W> open(ui::WindowParams params) {
        auto window = WM::getWindowByClass<W>(std::move(params));
        window->open();
        frames(1);
        return window;
    }
    // The list's pages in display order.
    static std::vector<std::shared_ptr<Base_BossPage>> pages(const BossWindow& window) {
        // Walks the display tree depth first. It does not look inside a page once found, and it is
        // a std::function because a plain lambda cannot call itself by name.
        std::vector<std::shared_ptr<Base_BossPage>> out;
        std::function<void(const rt::DisplayObjectContainer&)> walk =
            [&](const rt::DisplayObjectContainer& c) {
                for (const auto& child : c.children()) {
                    if (auto page = std::dynamic_pointer_cast<Base_BossPage>(child))
                        out.push_back(page);
                    else if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child))
                        walk(*inner);
                }
            };
        walk(*window.pagerPlace());
        return out;
    }
    // The page whose dot is marked.
    static int markedPage(const BossWindow& window) {
        // The marked dot is the clip standing on frame 2. The result is -1 if the dots are not
        // there or none is marked.
        auto dots = std::dynamic_pointer_cast<ui::Mark_PageScroll>(window.dotsPlace()->child());
        if (!dots) return -1;
        for (std::size_t i = 0; i < dots->marks().size(); ++i)
            if (dots->marks()[i]->currentFrame() == 2) return static_cast<int>(i);
        return -1;
    }

    std::unique_ptr<nettest::FakeExchanges> exchanges;
    net::TimerModel* clock = nullptr;
    models::BossModel* model = nullptr;
};

TEST_F(BossWindowsTest, TheListHasAPagePerPageClassAndTurnsToTheChosenBoss) {
    struct Case {
        std::int32_t bossXid;
        int h;
        int page;
    };
    // Given boss 3; 0 or -1 as the open window's (boss 2 at 20:10); none open: boss 1; boss 4 has no page.
    for (const Case c : {Case{3, 12, 2}, Case{0, 20, 1}, Case{-1, 14, 0}, Case{4, 12, 0}}) {
        at(c.h, 10, 0);
        const std::size_t before = exchanges->size();
        auto window = open<BossWindow>(ui::WindowParams({{"openAtk", false}, {"bossXid", c.bossXid}}));
        // Three pages come out of four table rows, since boss 4 has none.
        const auto shown = pages(*window);
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[2]->targetBossXid(), 3);
        EXPECT_EQ(markedPage(*window), c.page) << c.bossXid << " at " << c.h;
        // An arrow is hidden where there is no further page: the left one on page 0, the right one
        // on page 2.
        EXPECT_EQ(window->leftButton()->visible(), c.page > 0);
        EXPECT_EQ(window->rightButton()->visible(), c.page < 2);
        // One request per opening, asking for the four bosses of the table, including the one
        // without a page.
        ASSERT_EQ(exchanges->size(), before + 1);
        EXPECT_EQ(exchanges->request(before).req, "PreBattleBossHandler");
        EXPECT_EQ(exchanges->request(before).boss->xidList.value(), "[1,2,3,4]");
        EXPECT_FALSE(window->badge()->visible());
        // Closed so that the next case opens the list anew with its own parameters and clock.
        window->close();
        frames(1);
    }
}

TEST_F(BossWindowsTest, FirstDataFillsThePagesOpensTheAttackOnceAndTheClaimFollowsTheBadge) {
    auto window = open<BossWindow>(ui::WindowParams({{"openAtk", true}, {"bossXid", 1}}));
    EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<BossAtkWindow>()) << "no attack before the data";
    tap(*window->claimClip());
    EXPECT_EQ(exchanges->size(), 1u) << "the claim is inert before the data";

    // Two names for three places, one of them with markup: the third place must stay empty and the
    // tags must be shown as typed. The rank and the reward id together give the player something
    // to claim.
    auto first = boss(1);
    first.lastRank3 = R"(["甲","<b>乙</b>"])";
    first.lastKill = "丙";
    first.lastUserRank = 2;
    first.rankJiangliId = 2;
    answer(0, 1, {first, boss(2)});
    const auto& page = *pages(*window).at(0);
    EXPECT_EQ(page.topName(0)->text(), "甲");
    EXPECT_EQ(page.topName(1)->text(), "<b>乙</b>");
    EXPECT_EQ(page.topName(2)->text(), "");
    EXPECT_EQ(page.killerName()->text(), "丙");
    // The table's start time put into the template "每日{0}开启".
    EXPECT_EQ(page.openingTime()->text(), "每日12:00:00开启");
    EXPECT_TRUE(WM::getCurrentOpenedWindowByClass<BossAtkWindow>());
    EXPECT_TRUE(window->badge()->visible());

    // The claim: its reply opens the reward window; the claimed record hides the badge.
    // Closing it asks for the data again 0.1 s later.
    WM::closeWindowByClass<BossAtkWindow>();
    // 200 ms is past the 0.1 s delay, so closing the attack window has led to a new data request
    // by now.
    runtime->advance(200);
    frames(1);
    ASSERT_EQ(sent().back(), "PreBattleBossHandler");
    answer(exchanges->size() - 1, 1, {first});
    tap(*window->claimClip());
    ASSERT_EQ(sent().back(), "LingquYingxionBangHandler");
    auto claimed = first;
    // Marks the reward as taken. This hides the badge and makes the later tap float a refusal.
    claimed.hasLingquJiangli = 1;
    answer(exchanges->size() - 1, 1, {claimed});
    EXPECT_TRUE(WM::getCurrentOpenedWindowByClass<BossRewardWindow>());
    EXPECT_FALSE(window->badge()->visible());
    WM::closeWindowByClass<BossRewardWindow>();
    frames(1);
    tap(*window->claimClip());
    EXPECT_EQ(lastFlow(), "挑战奖励已经领取");

    // The right arrow turns to boss 2.
    tap(*window->rightButton()->container());
    EXPECT_EQ(markedPage(*window), 1);
    EXPECT_FALSE(window->badge()->visible()) << "boss 2 has no reward to claim";
}

TEST_F(BossWindowsTest, AnEmptyPageIsInertAndATapFloatsTheTimeRefusals) {
    auto window = open<BossWindow>(ui::WindowParams({{"bossXid", 1}}));
    // Boss 3 gets no record on purpose, although its page exists.
    answer(0, 1, {boss(1), boss(2)});
    const auto shown = pages(*window);
    // Boss 3 has no record: nothing opens.
    click(*shown.at(2)->enterClip());
    EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<BossAtkWindow>());
    // Boss 2 opens at 20:00: before it, a floating refusal.
    click(*shown.at(1)->enterClip());
    EXPECT_EQ(lastFlow(), "挑战时间还没开始");
    EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<BossAtkWindow>());
    // A dead boss still opens the attack window.
    auto dead = boss(1);
    // Life 0 is what makes the boss dead; the clock is still inside its opening hours.
    dead.curBossXueliang = 0;
    // Puts the record into the game data directly, without a request or reply. The lambda is
    // called on the spot just to build the message; the tests below use the same pattern.
    gamevo::GameVOManager::getInstance().setMessage([&] {
        msg::VossaS2CProto r;
        r.bosstiaozhans = std::vector<msg::BosstiaozhanS2C>{dead};
        return r;
    }());
    click(*shown.at(0)->enterClip());
    EXPECT_TRUE(WM::getCurrentOpenedWindowByClass<BossAtkWindow>());
    EXPECT_EQ(sentCount("RefreshBattleBossHandler"), 0) << "no refresh when dead";
}

TEST_F(BossWindowsTest, TheAttackWindowShowsItsTextsCountsDownAndRefreshesWhileFightable) {
    // Each value feeds a text below: 1234 of 10000 is 12.34%, shown as 12%, and a buff of 0.15
    // reads 15%. The money cooldown ends 59 seconds from now, giving 00:59.
    auto part = boss(1);
    part.curUserAtkXueliang = 1234;
    part.curRank = 7;
    part.curAtkCount = 3;
    part.hurtBuff = 0.15;
    part.guwuMoneyLengque = proto::UInt64::fromValue(static_cast<std::uint64_t>(now()) + 59000);
    gamevo::GameVOManager::getInstance().setMessage([&] {
        msg::VossaS2CProto r;
        r.bosstiaozhans = std::vector<msg::BosstiaozhanS2C>{part};
        return r;
    }());
    // Fetched after the message is stored, so that the record holds these values.
    auto record = model->getBossVoByXid(1);
    auto window = open<BossAtkWindow>(bossParams(record));
    EXPECT_EQ(window->_fnt_name->text(), "吕布");
    EXPECT_EQ(window->_fnt_lv->text(), "80");
    EXPECT_EQ(window->_fnt_baifenbi->text(), "(12%)");
    EXPECT_EQ(window->_fnt_paiming->text(), "第7名");
    EXPECT_EQ(window->_fnt_shanghaijiacheng->text(), "15%");
    // From 12:10:00 to the end at 12:30:00.
    EXPECT_EQ(window->_fnt_time->text(), "00:20:00");
    EXPECT_EQ(window->_fnt_prg_blood->text(), "4000/10000");
    EXPECT_TRUE(window->_mc_lengque_guwu->visible());
    EXPECT_EQ(window->_fnt_guwu_lengque->text(), "00:59");
    // The price is hidden while its cooldown runs, and _mc_fuhuo stays hidden because no challenge
    // cooldown was set.
    EXPECT_FALSE(window->_fnt_shouhuo_money->visible());
    EXPECT_FALSE(window->_mc_fuhuo->visible());
    // Opening the window already sends one refresh; the counts below include it.
    EXPECT_EQ(sent(), std::vector<std::string>{"RefreshBattleBossHandler"});

    // Ten seconds: one refresh more; the money cooldown over shows the price again.
    at(12, 11, 0);
    // The clock moved on by 60 seconds, past the 59 second cooldown, but the window updates on the
    // tick.
    clock->secondTimer_SN.dispatch();
    EXPECT_TRUE(window->_fnt_shouhuo_money->visible());
    EXPECT_EQ(window->_fnt_shouhuo_money->text(), "5000");
    runtime->advance(10000);
    frames(1);
    EXPECT_EQ(sentCount("RefreshBattleBossHandler"), 2);
    // Past the window's end: 00:00:00, and no more refreshes.
    at(12, 40, 0);
    // 12:40 is ten minutes past the end. The remaining time stops at zero, and the next ten
    // seconds add no refresh to the two already sent.
    clock->secondTimer_SN.dispatch();
    EXPECT_EQ(window->_fnt_time->text(), "00:00:00");
    runtime->advance(10000);
    frames(1);
    EXPECT_EQ(sentCount("RefreshBattleBossHandler"), 2);
}

// The share of the bar's width that the clip's frame on show paints, against
// its last frame, the full bar.
double paintedShare(rt::MovieClip& bar) {
    // The width of the widest visible child on the current frame, or 0 if nothing is visible.
    const auto painted = [&bar] {
        double width = 0;
        for (const auto& child : bar.children())
            if (child->visible()) width = std::max(width, child->width());
        return width;
    };
    // The frame on show is remembered and measured before the bar is sent to its last frame, then
    // put back, so measuring leaves the picture as it was.
    const int shown = bar.currentFrame();
    const double now = painted();
    bar.gotoAndStop(bar.totalFrames());
    const double full = painted();
    bar.gotoAndStop(shown);
    // A bar that paints nothing even when full gives 0 instead of a division by zero.
    return full > 0 ? now / full : 0;
}

TEST_F(BossWindowsTest, TheLifeBarPaintsTheShareOfLifeItsTextReads) {
    // The two ends, full and dead, stand beside two values in between; 6000 and 4000 would be
    // mixed up if the bar painted the missing life.
    const struct {
        std::int32_t life;
        const char* text;
        double share;
    } cases[] = {{6000, "6000/10000", 0.6},
                 {4000, "4000/10000", 0.4},
                 {10000, "10000/10000", 1.0},
                 {0, "0/10000", 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto part = boss(1);
        part.curBossXueliang = c.life;
        gamevo::GameVOManager::getInstance().setMessage([&] {
            msg::VossaS2CProto r;
            r.bosstiaozhans = std::vector<msg::BosstiaozhanS2C>{part};
            return r;
        }());
        auto window = open<BossAtkWindow>(bossParams(model->getBossVoByXid(1)));
        EXPECT_EQ(window->_fnt_prg_blood->text(), c.text);
        // The bar is found by its name on the scene, so renaming it there breaks this test.
        auto bar = window->scene()->getChildByName<rt::MovieClip>("prg_blood");
        ASSERT_TRUE(bar);
        // The tolerance of one hundredth of the width leaves room for a bar drawn in steps.
        EXPECT_NEAR(paintedShare(*bar), c.share, 0.01);
        // The window is closed before the next case stores another life and opens it again.
        WM::closeAllWindow();
        frames(1);
    }
}

TEST_F(BossWindowsTest, AChallengeCachesTheBossAndACooldownLeadsThroughClearingStraightIntoTheFight) {
    auto part = boss(1);
    // A challenge cooldown with 30 seconds left. It shows _mc_fuhuo and turns the tap on the
    // challenge button into a question.
    part.tiaozhanLenque = proto::UInt64::fromValue(static_cast<std::uint64_t>(now()) + 30000);
    gamevo::GameVOManager::getInstance().setMessage([&] {
        msg::VossaS2CProto r;
        r.bosstiaozhans = std::vector<msg::BosstiaozhanS2C>{part};
        return r;
    }());
    auto window = open<BossAtkWindow>(bossParams(model->getBossVoByXid(1)));
    EXPECT_TRUE(window->_mc_fuhuo->visible());
    tap(*window->_btn_tiaozhan->container());
    auto dialog = WM::getCurrentOpenedWindowByClass<ui::JinggaoWindow>();
    ASSERT_TRUE(dialog);
    // OK with enough cash: clearing is sent; its reply (cooldown gone) sends the challenge.
    lightmvc::Context::getInjectInstance<models::UserModel>()->userVo->setUserCash(100);
    // 100 cash covers the clearing cost of 10, so confirming sends the clearing request.
    tap(*dialog->_btn_queding->container());
    ASSERT_EQ(sent().back(), "ClearBattleCdHandler");
    auto cleared = part;
    // A cooldown of 0 means it is gone. On this reply the challenge follows without another tap.
    cleared.tiaozhanLenque = proto::UInt64::fromValue(0);
    answer(exchanges->size() - 1, 1, {cleared});
    EXPECT_EQ(sent().back(), "BattleBossHandler");
    EXPECT_EQ(models::BossModel::cacheXid, 1);
    // The server's refusals float their texts.
    answer(exchanges->size() - 1, -62);
    // Code -62 leads to the text stored under "boss挑战" in the language table.
    EXPECT_EQ(lastFlow(), "挑战冷却中");

    // Closing raises the refresh: an open list asks again 0.1 s later.
    auto list = open<BossWindow>(ui::WindowParams({{"bossXid", 1}}));
    // Counted after the list's own opening request. The frame after closing must send nothing, and
    // advancing the full 100 ms brings the new request.
    const std::size_t before = exchanges->size();
    window->close();
    frames(1);
    EXPECT_EQ(exchanges->size(), before);
    runtime->advance(100);
    frames(1);
    EXPECT_EQ(sent().back(), "PreBattleBossHandler");
}

TEST_F(BossWindowsTest, SideWindowsShowHeroinesRewardAndRanking) {
    auto part = boss(1);
    // No damage dealt, for the reward window's "(0%)". Rank 3 with reward id 2 shows that the
    // shown rank and the reward row are separate values.
    part.curUserAtkXueliang = 0;
    part.lastUserRank = 3;
    part.rankJiangliId = 2;
    gamevo::GameVOManager::getInstance().setMessage([&] {
        msg::VossaS2CProto r;
        r.bosstiaozhans = std::vector<msg::BosstiaozhanS2C>{part};
        return r;
    }());
    auto record = model->getBossVoByXid(1);

    auto heroines = open<BossMeirenWindow>(bossParams(record));
    EXPECT_EQ(heroines->_fnt_desc[0]->text(), "伤害提高28%") << "0.29 x 100 falls below 29";
    EXPECT_EQ(heroines->_fnt_desc[2]->text(), "伤害提高30%");
    // Six places but four heroines in the record, so the last two stay without a card.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(heroines->_pos_card[i]->child() != nullptr, i < 4) << i;
        EXPECT_FALSE(heroines->_mc_yichuzhen[i]->visible()) << i;
    }
    // Each card fits its place, and no two places overlap.
    for (std::size_t i = 0; i < 4; ++i) {
        const rt::Rectangle place = heroines->_pos_card[i]->rect();
        // The card's bounds are taken in the coordinates of the place's parent, to be comparable
        // with the place's own rectangle.
        const rt::Rectangle card =
            heroines->_pos_card[i]->child()->getBounds(heroines->_pos_card[i]->parent());
        EXPECT_NEAR(card.width, place.width, 0.5) << i;
        EXPECT_NEAR(card.height, place.height, 0.5) << i;
        // j runs to 6, so the two empty places are checked against the filled ones as well.
        for (std::size_t j = i + 1; j < 6; ++j) {
            const rt::Rectangle other = heroines->_pos_card[j]->rect();
            // Two rectangles are apart if one lies wholly to the left of, right of, above or below
            // the other; touching edges count as apart.
            const bool apart = place.x + place.width <= other.x || other.x + other.width <= place.x ||
                               place.y + place.height <= other.y || other.y + other.height <= place.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    heroines->close();

    auto& user = *lightmvc::Context::getInjectInstance<models::UserModel>()->userVo;
    // The level at the constant vip_shengwang and the one just below it: 5 shows the extra 500, 4
    // shows nothing.
    for (const int vip : {5, 4}) {
        user.setVipLevel(vip);
        auto reward = open<BossRewardWindow>(bossParams(record));
        EXPECT_EQ(reward->_fnt_baifenbi->text(), "(0%)");
        EXPECT_EQ(reward->_fnt_paiming->text(), "第3名");
        EXPECT_EQ(reward->_fnt_money_num->text(), "25000");
        EXPECT_EQ(reward->_fnt_shengwang_num_extra->text(), vip == 5 ? "+500" : "");
        reward->close();
        frames(1);
    }

    auto ranking = open<BossShanghaiPaiming>(bossParams(record));
    ASSERT_EQ(sent().back(), "GetBossRankHandler");
    msg::BosspaimingpersionS2C person;
    person.uid = 9;
    person.userName = "<i>玩家</i>";
    person.userRank = 1;
    person.atkXueliang = 800;
    person.kapais = R"({"1":101,"2":201,"3":301})";
    // Built by hand because answer() can carry boss records but no ranking rows.
    msg::VossaS2CProto r = nettest::replyOf("GetBossRankHandler", 1, now());
    r.bosspaimingpersions = std::vector<msg::BosspaimingpersionS2C>{person};
    exchanges->reply(exchanges->size() - 1, r);
    frames(1);
    EXPECT_NE(lastFlow(), "暂时没有排名数据");
    // A reply without rows is an empty ranking.
    model->getBossHurtRank(1);
    // No records are passed, so the reply has no ranking part and the text for an empty ranking
    // floats.
    answer(exchanges->size() - 1, 1);
    EXPECT_EQ(lastFlow(), "暂时没有排名数据");
}

TEST_F(BossWindowsTest, ARankingRowShowsUpToFiveHeadsAndEmptiesTheSurplus) {
    // The row is used on its own, without a list around it, and loaded twice as a recycled row
    // would be.
    auto row = std::make_shared<Item_BossShanghaiPaiming>();
    // Wraps a ranking entry in the data object that loadData() takes; the cards are the one thing
    // the two loads differ in.
    const auto person = [](std::string kapais) {
        auto vo = std::make_shared<gamevo::BosspaimingpersionVO>();
        vo->setUserName(std::string("<b>甲</b>"));
        vo->setUserRank(2);
        vo->setAtkXueliang(321);
        vo->setKapais(std::move(kapais));
        auto data = std::make_shared<models::BossRankPersionData>();
        data->setVo(vo);
        return data;
    };
    // Three cards fill the first three of five places.
    row->loadData(person(R"({"1":101,"2":201,"3":301})"));
    EXPECT_EQ(row->_fnt_name->text(), "<b>甲</b>");
    EXPECT_EQ(row->_fnt_paiming->text(), "第2名");
    EXPECT_EQ(row->_fnt_shanghaizhi->text(), "321");
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(row->_pos_touxiang[i]->child() != nullptr, i < 3) << i;
    // The same row now gets one card, so places 1 and 2, filled a moment ago, must be emptied
    // again.
    row->loadData(person(R"({"1":101})"));
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(row->_pos_touxiang[i]->child() != nullptr, i < 1) << i;
    // No list owns this row, so the test has to dispose of it.
    row->destory();
}

}  // namespace

namespace {

TEST_F(BossWindowsTest, TheWindowsLookAsDrawn) {
    // Attached before the windows open, so that the frames below are drawn into it.
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    auto list = open<BossWindow>(ui::WindowParams({{"bossXid", 1}}));
    auto first = boss(1);
    // A full set of three names here, unlike the partly filled list in the first data test.
    first.lastRank3 = R"(["赵云","马超","黄忠"])";
    first.lastKill = "关羽";
    first.lastUserRank = 2;
    answer(0, 1, {first, boss(2)});
    // Three frames pass before the picture is compared with the stored one.
    frames(3);
    EXPECT_MATCHES_GOLDEN(*renderer, "boss_list");
    // Opened over the list, which is still open, with the clock at 12:10 and the boss at 4000 of
    // 10000 life. The fixed clock keeps the countdown in the picture the same from run to run.
    auto attack = open<BossAtkWindow>(bossParams(model->getBossVoByXid(1)));
    frames(3);
    EXPECT_MATCHES_GOLDEN(*renderer, "boss_attack");
}

}  // namespace
