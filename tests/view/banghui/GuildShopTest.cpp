// The guild shop: its header and countdown, the tabs that rebuild their
// panel, the treasure offer's fetching as its refresh time passes, the rows'
// texts and buttons, and the purchase checks and replies. The red packets:
// the range and rebate, the rows and logs on the replies, and the claims.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "lightmvc/Context.h"
#include "models/BanghuiHongbaoData.h"
#include "models/GonghuiModel.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/banghui/GuildHongbao.h"
#include "view/banghui/GuildHubMediators.h"
#include "view/banghui/GuildHubWindows.h"
#include "view/banghui/GuildShop.h"
#include "view/banghui/GuildWar.h"
#include "view/banghui/GuildWindows.h"
#include "view/common/CommonControlFun.h"
#include "view/common/WindowLinks.h"
#include "view/meiren/MeirenFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/LanguageTables.h"

namespace {

using models::GonghuiModel;
using ui::WindowManager;
using namespace view;

// Stands in both the player's own record and the guild's, so the two agree on the guild.
constexpr std::int32_t kBid = 31;
// Milliseconds. The times in the tests are offsets from this moment, and the clock moves only when
// a test sets it.
constexpr double kNow = 1'700'000'000'000;

// Runs the guild shop and the red packet window against a clock that the tests set and a server
// they answer by hand. enterGuild() fixes the time first and then merges the purse, the guild's
// record and the purchases made so far, from which the rows work out what is left. second() moves
// the clock and fires one tick, the step that can make the treasure tab fetch its offer. reply()
// carries guild records and replyWith() the red packet lists. Rows and panels are rebuilt on
// replies and tab switches, so tests look them up again afterwards.
class GuildShopTest : public MeirenTest {
protected:
    void SetUp() override {
        MeirenTest::SetUp();
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<GonghuiModel>();
        context.mediatorMap().map<BanghuiShangchengWindow, MDI_BanghuiShangcheng>();
        context.mediatorMap().map<BanghuiHongbaoWindow, MDI_BanghuiHongbao>();
        installBanghuiWindows();
        // Templates kept short enough to read the number in the result: "个人{0}" with one purchase
        // left gives 个人1.
        parseTable("language", {{{"id", "帮会等级显示"}, {"value", "{0}级"}},
                                {{"id", "帮会商城消耗"}, {"value", "耗{0}"}},
                                {{"id", "需要帮会商城等级"}, {"value", "需{0}级"}},
                                {{"id", "个人今日可兑换个数"}, {"value", "个人{0}"}},
                                {{"id", "帮会今日可兑换个数"}, {"value", "帮会{0}"}},
                                {{"id", "gongxian"}, {"value", "贡献"}},
                                {{"id", "cash"}, {"value", "元宝"}},
                                {{"id", "红包可以获得数量显示"}, {"value", "{0}~{1}"}},
                                {{"id", "帮会充值记录"}, {"value", "{0}充{1}返{2}"}},
                                {{"id", "帮会红包领取记录"}, {"value", "{0}领{1}的{2}"}}});
        shares("3");
        std::vector<Row> levels;
        // Level l needs 1000 * l, so a shop at level 2 shows 2000 and one at level 3, the last
        // row, shows 3000.
        for (int l = 1; l <= 3; ++l)
            levels.push_back({{"id", std::to_string(l)}, {"banghui_dating", std::to_string(1000 * l)}});
        parseTable("banghui_jianzhulvup", levels);
        // Items in table order, one above the shop's level and one for cash.
        parseTable(
            "banghui_shangcheng",
            {good("5", "item", "gongxian", "50", "2", "1"), good("2", "item", "gongxian", "900", "1", "1"),
             good("3", "card", "gongxian", "100", "1", "3"), good("4", "pet", "cash", "500", "1", "1")});
        // Item 7 stands before item 1 both here and in the offer, so a panel that shows 1 first
        // must have sorted by id.
        parseTable("banghui_shangchengzhenpin", {good("7", "item", "gongxian", "300", "2", "2"),
                                                 good("1", "chongzhi", "cash", "10", "3", "0")});
    }
    void TearDown() override {
        WindowLinks::reset();
        // Both models go, so the next test starts with a fresh clock and no purchases.
        lightmvc::Context::getInsance().modelMap().unmap<GonghuiModel>();
        lightmvc::Context::getInsance().modelMap().unmap<net::TimerModel>();
        MeirenTest::TearDown();
    }
    // The limit is the number of purchases allowed and the level is the shop level needed, with
    // "0" for none. The first item costs 50 contribution, may be bought twice and needs level 1.
    static Row good(const char* id, const char* kind, const char* priceType, const char* price,
                    const char* limit, const char* level) {
        return {{"id", id},
                {"name", std::string("货") + id},
                {"item_type", kind},
                {"item_id", "0"},
                {"item_num", "1"},
                {"price_type", priceType},
                {"price", price},
                {"limit", limit},
                {"shangchen_lv", level},
                {"weight", "1"}};
    }
    // The shell's constants and the red packets' three, with `count` shares.
    static void shares(const char* count) {
        std::vector<Row> constants;
        // Copies the constants already loaded except those whose id starts with Hongbao. Leaving
        // these out keeps a second call, with another count, from listing them twice.
        for (const auto& c : *xmldata::XMLDataManager::Node_constArray)
            if (c->id.rfind("Hongbao", 0) != 0)
                constants.push_back({{"id", c->id}, {"value", std::to_string(c->value)}, {"desc", c->desc}});
        constants.push_back({{"id", "HongbaoCouldLingquNum"}, {"value", count}});
        constants.push_back({{"id", "HongbaoPositiveNum"}, {"value", "0.5"}});
        constants.push_back({{"id", "HongbaoNegativeNum"}, {"value", "0.5"}});
        // Parsed only after the loop is done, since the loop reads the same table that this call
        // loads.
        parseTable("const", constants);
    }
    static msg::VossaS2CProto packets() {
        msg::VossaS2CProto r;
        auto& p = r.hongbaos.emplace();
        // Packet 9 comes before packet 2, so keeping the store's order can be told from sorting by
        // id. Packet 2 has no share left and serves for the claim that is refused.
        for (const auto& [id, name, left, cash] : std::vector<std::tuple<int, const char*, int, int>>{
                 {9, "<b>蓝凤凰</b>", 2, 100}, {2, "左冷禅", 0, 648}})
            p.push_back({.id = id, .userName = std::string(name), .leftCount = left, .chongzhiCash = cash});
        // The two amounts try the rounding of the rebate: a tenth of 9 gives 0 and a tenth of 648
        // gives 64.
        auto& c = r.chongzhijilus.emplace();
        c.push_back({.id = 1, .userChongzhi = std::string("<b>蓝凤凰</b>"), .chonghziCash = 9});
        c.push_back({.id = 2, .userChongzhi = std::string("左冷禅"), .chonghziCash = 648});
        auto& l = r.lingqujilus.emplace();
        l.push_back({.id = 1,
                     .lingquName = std::string("东方不败"),
                     .lingquCount = 70,
                     .chongzhiName = std::string("<b>蓝凤凰</b>")});
        return r;
    }
    // Passes on the red packet lists and their empty flags only. Guild and player records have to
    // go through reply() or merge().
    void replyWith(std::size_t i, std::int32_t code, const msg::VossaS2CProto& parts) {
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code);
        r.hongbaos = parts.hongbaos;
        r.chongzhijilus = parts.chongzhijilus;
        r.lingqujilus = parts.lingqujilus;
        r.extrdata = parts.extrdata;
        exchanges->reply(i, r);
        frames(1);
    }
    static net::TimerModel& clock() { return *lightmvc::Context::getInjectInstance<net::TimerModel>(); }
    static GonghuiModel& guild() { return *lightmvc::Context::getInjectInstance<GonghuiModel>(); }

    // In the guild with the shop at level 2, 800 contribution and 50 cash;
    // the offer renews `refreshIn` ms from now.
    void enterGuild(double refreshIn = 3'723'000, const char* offer = R"({"7":1,"1":0,"99":0})") {
        enter(standard());
        guild().onGameInitComplete();
        clock().init(kNow);
        msg::VossaS2CProto r;
        r.user.emplace().userCash = 50;
        r.gonghui = record(refreshIn, offer);
        msg::BanghuiselfdataS2C& s = r.banghuiselfdata.emplace();
        s.bid = kBid;
        s.curGongxian = 800;
        // Purchases made so far, by item id: one of item 5, whose limit is 2, and three of item 2,
        // whose limit is 1. They leave 1 and -2.
        s.banghuiDaoju = std::string(R"({"5":1,"2":3})");
        merge(r);
    }
    static msg::GonghuiS2C record(double refreshIn, const char* offer) {
        msg::GonghuiS2C g;
        g.bid = kBid;
        g.shangchengLevel = 2;
        g.jiangshedu = 2500;
        // The refresh time is a moment and not a duration: 2'000 gives 1'700'000'002'000. A double
        // holds whole numbers of this size exactly, so the cast loses nothing.
        g.zhenpingRefreshTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kNow + refreshIn));
        g.zhenpingList = std::string(offer);
        return g;
    }
    std::shared_ptr<BanghuiShangchengWindow> open(ui::WindowParams params = {}) {
        WindowManager::getWindowByClass<BanghuiShangchengWindow>(std::move(params))->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<BanghuiShangchengWindow>();
    }
    // Needs at least one request in the exchange: with none, size() - 1 wraps round to the largest
    // index.
    msg::VossaC2SProto last() const { return exchanges->request(exchanges->size() - 1); }
    std::size_t fetches() const {
        std::size_t n = 0;
        // Counts by handler name, so purchases sent in between do not disturb the number of offer
        // fetches.
        for (std::size_t i = 0; i < exchanges->size(); ++i)
            if (exchanges->request(i).req == "GetBanghuiShopHandler") ++n;
        return n;
    }
    void reply(std::size_t i, std::int32_t code, const msg::VossaS2CProto& parts = {}) {
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code);
        r.gonghui = parts.gonghui;
        r.banghuiselfdata = parts.banghuiselfdata;
        exchanges->reply(i, r);
        frames(1);
    }
    // Fires a single tick however far the time jumps, so a test can skip a minute without sixty
    // dispatches.
    void second(double at) {
        clock().init(at);
        clock().secondTimer_SN.dispatch();
    }
    std::vector<std::string> floated() {
        std::vector<std::string> texts = flowTexts();
        flows->texts.clear();
        return texts;
    }
    static std::vector<std::string> ids(const BanghuiShangchengWindow& w) {
        std::vector<std::string> names;
        const auto* rows = w.panel()->list()->getDataArray();
        // The list may have no data array yet, as before the first reply; the null check then
        // gives an empty result.
        for (std::size_t i = 0; rows && i < rows->size(); ++i)
            names.push_back(w.panel()->list()->getRealyItemByIndex(static_cast<int>(i))->name());
        return names;
    }
    // The id must be on show in the current panel. The reference is into a row the panel holds, so
    // take it again after a reply or a tab switch.
    static GuildGoodRow& row(const BanghuiShangchengWindow& w, std::int32_t id) {
        auto shown = w.panel()->rowOf(id);
        EXPECT_TRUE(shown) << id;
        return dynamic_cast<GuildGoodRow&>(*shown);
    }
};

TEST_F(GuildShopTest, OpensOnTheTabOfItsParameterWithTheHeaderAndTheCountdown) {
    enterGuild();
    // Without a parameter the window opens on the treasures, the tab that fetches.
    auto w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(last().req, "GetBanghuiShopHandler") << "the treasures fetch the offer";
    EXPECT_TRUE(w->_btn_zhenpin->isSelected());
    EXPECT_FALSE(w->_btn_daoju->isSelected());
    EXPECT_EQ(w->_fnt_dangqiangongxian->text(), "800");
    EXPECT_EQ(w->_fnt_shangchenglv->text(), "2级");
    EXPECT_EQ(w->_fnt_shengjisuoxu->text(), "2000");
    EXPECT_EQ(w->_fnt_zonggongxian->text(), "2500");
    EXPECT_EQ(w->_fnt_daojishi->text(), "01:02:03");
    EXPECT_TRUE(w->_fnt_daojishi->visible());
    // The store already holds an offer from enterGuild(), yet the panel waits for the answer to
    // its own fetch before it fills.
    EXPECT_TRUE(ids(*w).empty()) << "empty until the reply";
    w->close();
    frames(1);

    const std::size_t before = exchanges->size();
    w = open(ui::WindowParams::whole(MDI_BanghuiShangcheng::Label_Daoju));
    EXPECT_EQ(exchanges->size(), before) << "the items ask for nothing";
    EXPECT_TRUE(w->_btn_daoju->isSelected());
    EXPECT_FALSE(w->_fnt_daojishi->visible());
    EXPECT_FALSE(w->_fnt_shuaxin_daojishi->visible());
    // The items keep the table's order, unlike the treasures, which are sorted by id.
    EXPECT_EQ(ids(*w), (std::vector<std::string>{"good_5", "good_2", "good_3", "good_4"}));

    // The countdown ticks on this tab too; a past time shows zero.
    second(kNow + 3'723'000 + 5'000);
    EXPECT_EQ(w->_fnt_daojishi->text(), "00:00:00");
    EXPECT_EQ(exchanges->size(), before) << "only the treasures fetch";
    // The shop at its top level still shows that level's need.
    msg::VossaS2CProto top;
    top.gonghui = record(0, "{}");
    top.gonghui->shangchengLevel = 3;
    merge(top);
    EXPECT_EQ(w->_fnt_shengjisuoxu->text(), "3000");
}

TEST_F(GuildShopTest, TheOfferIsFetchedAgainOnceItsTimePassesAndAPastReplyIsAskedOnceAMinute) {
    enterGuild(2'000);
    auto w = open();
    ASSERT_EQ(fetches(), 1u);
    // A plain pointer to the current panel, good only until a tab switch builds another. The taps
    // at the end of the test therefore no longer use it.
    auto* panel = dynamic_cast<Panel_Zhenpin_Banghuishangcheng*>(w->panel().get());
    ASSERT_TRUE(panel);
    // The flag is set while a fetch is under way, and a reply with code 1 clears it. While it is
    // set, ticks send nothing.
    EXPECT_TRUE(panel->freshFlag);
    reply(exchanges->size() - 1, 1);
    EXPECT_FALSE(panel->freshFlag);
    EXPECT_EQ(ids(*w), (std::vector<std::string>{"good_1", "good_7"})) << "by id, the unknown 99 left out";

    // The offer runs out at +2'000, so the tick at +1'000 comes too early and the one at +3'000
    // fetches.
    second(kNow + 1'000);
    EXPECT_EQ(fetches(), 1u);
    second(kNow + 3'000);
    EXPECT_EQ(fetches(), 2u) << "the time has passed";
    second(kNow + 4'000);
    EXPECT_EQ(fetches(), 2u) << "none while one is pending";
    // The reply leaves the time in the past: asked again a minute on, not every second.
    reply(exchanges->size() - 1, 1);
    second(kNow + 5'000);
    second(kNow + 30'000);
    EXPECT_EQ(fetches(), 2u);
    // The second fetch went out at +3'000 and was answered with the clock at +4'000, so a full
    // minute has passed since either. The tick at +30'000 was still within it.
    second(kNow + 64'000);
    EXPECT_EQ(fetches(), 3u);
    // A failed fetch leaves the flag set: no more fetches on its own.
    reply(exchanges->size() - 1, GonghuiModel::NOT_BANGHUI);
    EXPECT_TRUE(panel->freshFlag);
    // More than three minutes after the last request, so the wait of a minute is over and only the
    // flag holds the fetch back.
    second(kNow + 200'000);
    EXPECT_EQ(fetches(), 3u);
    // A tab switch there and back builds the panel anew, which fetches; a tap on the shown tab does nothing.
    tap(*w->_btn_zhenpin);
    EXPECT_EQ(fetches(), 3u);
    tap(*w->_btn_daoju);
    tap(*w->_btn_zhenpin);
    EXPECT_EQ(fetches(), 4u);
}

TEST_F(GuildShopTest, RowsShowTheirCostsLimitsAndLevelsAndTheButtonFollowsWhatIsLeft) {
    enterGuild();
    auto w = open(ui::WindowParams::whole(MDI_BanghuiShangcheng::Label_Daoju));
    struct Case {
        std::int32_t id;
        const char* cost;
        const char* limit;
        bool levelShown;
        bool enabled;
    };
    // What is left is the limit less the purchases: 2 - 1 = 1 for item 5 and 1 - 3 = -2 for item
    // 2, shown below zero as it is and with the button disabled. Item 3 needs level 3 in a shop of
    // level 2, which shows the level text but leaves the button enabled, as the tap makes that
    // check.
    for (const Case& c : {Case{5, "耗贡献", "个人1", false, true}, Case{2, "耗贡献", "个人-2", false, false},
                          Case{3, "耗贡献", "个人1", true, true}, Case{4, "耗元宝", "个人1", false, true}}) {
        GuildGoodRow& r = row(*w, c.id);
        EXPECT_EQ(r._fnt_cost_type->text(), c.cost) << c.id;
        EXPECT_EQ(r._fnt_limit->text(), c.limit) << c.id;
        EXPECT_EQ(r._fnt_need_shangdianlv->visible(), c.levelShown) << c.id;
        EXPECT_EQ(r._btn_duihuan->isEnabled(), c.enabled) << c.id;
    }
    EXPECT_EQ(row(*w, 3)._fnt_need_shangdianlv->text(), "需3级");

    tap(*w->_btn_zhenpin);
    // The treasure rows exist only after the fetch started by the tab has been answered.
    reply(exchanges->size() - 1, 1);
    // A treasure shows its level whenever it needs one, and counts the guild's purchases.
    EXPECT_TRUE(row(*w, 7)._fnt_need_shangdianlv->visible());
    // The purchases come from the offer here and not from the player's record: 2 - 1 = 1 for item
    // 7, and 3 - 0 = 3 for item 1.
    EXPECT_EQ(row(*w, 7)._fnt_limit->text(), "帮会1");
    EXPECT_FALSE(row(*w, 1)._fnt_need_shangdianlv->visible());
    EXPECT_EQ(row(*w, 1)._fnt_limit->text(), "帮会3");
}

TEST_F(GuildShopTest, TapsRunTheCheckBeforeSendingAndRepliesRefillOnlyTheirOwnTab) {
    enterGuild();
    auto w = open(ui::WindowParams::whole(MDI_BanghuiShangcheng::Label_Daoju));
    const std::size_t before = exchanges->size();
    floated();
    tap(*row(*w, 2)._btn_duihuan);
    EXPECT_EQ(floated(), (std::vector<std::string>{"兑换次数超过上限"}))
        << "the disabled button still checks";
    // The shop is at level 2 and the item needs 3, which stops the purchase although 800
    // contribution would pay for it.
    tap(*row(*w, 3)._btn_duihuan);
    EXPECT_EQ(floated(), (std::vector<std::string>{"商城等级未达到要求"}));
    // The item costs 500 cash and the purse holds 50.
    tap(*row(*w, 4)._btn_duihuan);
    EXPECT_TRUE(dynamic_cast<ui::JinggaoWindow*>(WindowManager::currentAlert))
        << "cash short: the recharge prompt";
    EXPECT_EQ(exchanges->size(), before);
    dynamic_cast<ui::JinggaoWindow*>(WindowManager::currentAlert)->close();
    frames(1);

    tap(*row(*w, 5)._btn_duihuan);
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(last().req, "BuyBanghuiItemHandler");
    EXPECT_EQ(last().banghuiBuy->xid.value(), 5);
    msg::VossaS2CProto bought;
    // The new state comes with the reply: 800 - 50 = 750 contribution and a second purchase of
    // item 5, which uses up its limit of 2 and disables the button.
    msg::BanghuiselfdataS2C& s = bought.banghuiselfdata.emplace();
    s.bid = kBid;
    s.curGongxian = 750;
    s.banghuiDaoju = std::string(R"({"5":2,"2":3})");
    reply(exchanges->size() - 1, 1, bought);
    EXPECT_EQ(floated(), (std::vector<std::string>{"购买帮会道具成功"}));
    EXPECT_EQ(row(*w, 5)._fnt_limit->text(), "个人0");
    EXPECT_FALSE(row(*w, 5)._btn_duihuan->isEnabled());
    EXPECT_EQ(w->_fnt_dangqiangongxian->text(), "750");

    // A refusal shows its code's text; a treasure purchase answered while the items show says nothing.
    tap(*row(*w, 3)._btn_duihuan);
    floated();
    tap(*w->_btn_zhenpin);
    reply(exchanges->size() - 1, 1);
    tap(*row(*w, 7)._btn_duihuan);
    EXPECT_EQ(last().req, "BuyBanghuiZhenpinHandler");
    // Kept by index, because the purchase is answered only after the tab has changed.
    const std::size_t buy = exchanges->size() - 1;
    tap(*w->_btn_daoju);
    reply(buy, 1);
    EXPECT_TRUE(floated().empty());
    // Back on the treasures the panel is new and has sent a fetch of its own, so the last request
    // is that fetch and has to be answered before row 7 can be tapped.
    tap(*w->_btn_zhenpin);
    reply(exchanges->size() - 1, 1);
    tap(*row(*w, 7)._btn_duihuan);
    reply(exchanges->size() - 1, GonghuiModel::SHOP_LV_LOW);
    EXPECT_EQ(floated(), (std::vector<std::string>{"商城等级不足"}));
    tap(*row(*w, 7)._btn_duihuan);
    reply(exchanges->size() - 1, 1);
    EXPECT_EQ(floated(), (std::vector<std::string>{"购买帮会珍品成功"}));
}

TEST_F(GuildShopTest, AClosedWindowsPanelStopsListeningAndTheCloseButtonCloses) {
    enterGuild();
    auto w = open();
    reply(exchanges->size() - 1, 1);
    // This purchase is left unanswered while the window closes, so its reply comes when no panel
    // should hear it.
    tap(*row(*w, 7)._btn_duihuan);
    const std::size_t buy = exchanges->size() - 1;
    w->close();
    frames(1);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<BanghuiShangchengWindow>());
    const std::size_t before = exchanges->size();
    // Far beyond the refresh time of 3'723'000 ms, so a panel that still listened to the clock
    // would fetch here.
    second(kNow + 10'000'000);
    EXPECT_EQ(exchanges->size(), before) << "the closed panel fetches nothing";
    reply(buy, 1);
    EXPECT_TRUE(floated().empty());
}

// From the hub, whose hidden bars it keeps: the close button closes it.
TEST_F(GuildShopTest, TheCloseButtonCloses) {
    enterGuild();
    // SetUp() maps only the shop and the red packets, so a test that opens the hub has to map the
    // hub's mediator itself.
    lightmvc::Context::getInsance().mediatorMap().map<BanghuiMainWindow, MDI_BanghuiMain>();
    WindowManager::getWindowByClass<BanghuiMainWindow>()->open();
    frames(1);
    auto w = open(ui::WindowParams::whole(MDI_BanghuiShangcheng::Label_Daoju));
    tap(*w->_btn_close);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<BanghuiShangchengWindow>());
    // Closing the shop must leave the hub beneath it open.
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<BanghuiMainWindow>());
}

// ---- red packets

TEST_F(GuildShopTest, ShareRangesCutEachStepAndRebatesRoundDown) {
    struct Case {
        const char* shares;
        // 64 bits wide, as the last case of 9'000'000'000 does not fit into 32.
        std::int64_t cash;
        const char* range;
    };
    // 100 cash in 3 shares is cut to 33, half of that to 16, and 33 + 16 gives the upper end of
    // 49. Cutting only at the end would give 50. A count of 0 must give 0~0 and not divide by
    // zero.
    for (const Case& c : {Case{"3", 100, "16~49"}, Case{"3", 2, "0~0"}, Case{"10", 648, "32~96"},
                          Case{"0", 100, "0~0"}, Case{"3", 9'000'000'000, "1500000000~2147483647"}}) {
        shares(c.shares);
        // In the last case a share is 3'000'000'000, and one and a half shares come to
        // 4'500'000'000. The upper end is held at 2147483647, the largest 32-bit signed value.
        EXPECT_EQ(GonghuiModel::getHongbaoRewardMinMaxDesc(c.cash), c.range) << c.shares << " " << c.cash;
    }
    enterGuild();
    merge(packets());
    std::vector<std::int32_t> rebates;
    for (const auto& r : guild().chongzhiDataArray()) rebates.push_back(r.fanhuanNum());
    // A tenth of 9 is 0.9 and becomes 0, and a tenth of 648 is 64.8 and becomes 64, so the rebate
    // is cut and not rounded to the nearest.
    EXPECT_EQ(rebates, (std::vector<std::int32_t>{0, 64}));
}

TEST_F(GuildShopTest, RedPacketsShowTheListReplyAndClaimOnlyWhatIsLeft) {
    enterGuild();
    // The lambda's shared pointer is gone when it returns. The plain pointer stays good because
    // the window is kept open until the test ends.
    auto* w = [&] {
        WindowManager::getWindowByClass<BanghuiHongbaoWindow>()->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<BanghuiHongbaoWindow>().get();
    }();
    ASSERT_TRUE(w);
    EXPECT_EQ(last().req, "BanghuiRedPacketListHandler");
    EXPECT_EQ(w->_fnt_percent->text(), "10%");
    // Nothing is listed before the reply to the request made on opening.
    EXPECT_FALSE(w->rowOf(9));
    shares("3");
    replyWith(exchanges->size() - 1, 1, packets());
    ASSERT_TRUE(w->rowOf(9) && w->rowOf(2));
    EXPECT_EQ(w->_scroller->getRealyItemByIndex(0), w->rowOf(9)) << "store order";
    // Used only until the claim is answered; after that the row is looked up again, as a reply may
    // rebuild the rows.
    auto& row = dynamic_cast<Item_BanghuiHongbaoWindow&>(*w->rowOf(9));
    EXPECT_EQ(row._fnt_name->text(), "<b>蓝凤凰</b>") << "a name with markup reads as typed";
    EXPECT_EQ(row._fnt_kede->text(), "16~49");
    EXPECT_EQ(row._fnt_shuliangText->text(), "2/3");
    // Each record ends with its own line break, so the text has one after the last line too.
    EXPECT_EQ(w->_fnt_chongzhijilu->text(), "<b>蓝凤凰</b>充9返0\n左冷禅充648返64\n");
    EXPECT_EQ(w->_fnt_lingqujilu->text(), "东方不败领<b>蓝凤凰</b>的70\n");

    // A spent packet says so and sends nothing; a claim is sent with its id.
    const std::size_t before = exchanges->size();
    floated();
    tap(*dynamic_cast<Item_BanghuiHongbaoWindow&>(*w->rowOf(2))._btnlingqu);
    EXPECT_EQ(floated(), (std::vector<std::string>{"下次早点来吧，红包已经被抢光了"}));
    EXPECT_EQ(exchanges->size(), before);
    tap(*row._btnlingqu);
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(last().req, "BanghuiRedPacketGetHandler");
    EXPECT_EQ(last().banghuiInfo->redPacketId.value(), 9);
    // The reply repeats the first claim beside the new one, and the log below must show that claim
    // once and not twice.
    msg::VossaS2CProto claimed = packets();
    claimed.hongbaos->front().leftCount = 1;
    claimed.lingqujilus->push_back({.id = 2,
                                    .lingquName = std::string("我"),
                                    .lingquCount = 30,
                                    .chongzhiName = std::string("<b>蓝凤凰</b>")});
    replyWith(exchanges->size() - 1, 1, claimed);
    EXPECT_EQ(floated(), (std::vector<std::string>{"恭喜你成功领取到充值红包"}));
    EXPECT_EQ(dynamic_cast<Item_BanghuiHongbaoWindow&>(*w->rowOf(9))._fnt_shuliangText->text(), "1/3");
    EXPECT_EQ(w->_fnt_lingqujilu->text(), "东方不败领<b>蓝凤凰</b>的70\n我领<b>蓝凤凰</b>的30\n");

    // A refusal shows its code's text and keeps the rows.
    tap(*dynamic_cast<Item_BanghuiHongbaoWindow&>(*w->rowOf(9))._btnlingqu);
    replyWith(exchanges->size() - 1, GonghuiModel::BANGHUI_REDPACKET_GETED, {});
    EXPECT_EQ(floated(), (std::vector<std::string>{"该红包已经领取过了"}));
    EXPECT_TRUE(w->rowOf(9));

    // The empty flags clear the rows and both logs.
    tap(*dynamic_cast<Item_BanghuiHongbaoWindow&>(*w->rowOf(9))._btnlingqu);
    msg::VossaS2CProto empty;
    // With no list in the reply, the flags alone say that the rows and the two logs are to be
    // emptied.
    msg::ExtrdataS2C& flags = empty.extrdata.emplace();
    flags.hongbaoNull = 1;
    flags.chongzhijiluNull = 1;
    flags.lingqujiluNull = 1;
    replyWith(exchanges->size() - 1, 1, empty);
    EXPECT_FALSE(w->rowOf(9));
    EXPECT_EQ(w->_fnt_chongzhijilu->text(), "");
    EXPECT_EQ(w->_fnt_lingqujilu->text(), "");
}

TEST_F(GuildShopTest, TheRechargeButtonOpensTheRechargeWindowAndClosesThePackets) {
    enterGuild();
    // The recharge button opens its window by name, so a window class at hand is registered under
    // that name and isOpen() can tell that the link was followed.
    WindowLinks::add<BanghuizhanBaomingWindow>("NewChongzhiWindow");
    lightmvc::Context::getInsance().mediatorMap().map<BanghuiMainWindow, MDI_BanghuiMain>();
    WindowManager::getWindowByClass<BanghuiMainWindow>()->open();
    frames(1);
    WindowManager::getWindowByClass<BanghuiHongbaoWindow>()->open();
    frames(1);
    replyWith(exchanges->size() - 1, 1, packets());
    // The packets window must close by this tap itself, as the test never closes it.
    tap(*WindowManager::getCurrentOpenedWindowByClass<BanghuiHongbaoWindow>()->_btnchongzhi);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<BanghuiHongbaoWindow>());
    EXPECT_TRUE(WindowLinks::isOpen("NewChongzhiWindow"));
}

}  // namespace
