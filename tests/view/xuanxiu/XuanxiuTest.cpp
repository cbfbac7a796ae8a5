// The card draw: the model's checks and free-draw watch, the hub's texts and
// entries, the six-card pick's reveal, shuffle, pick and close, the premium
// window's pity text and single draw, and the ten-draw's reveal.
#include <gtest/gtest.h>

#include <cmath>

#include "core/AnimateManager.h"
#include "core/TimerManager.h"
#include "core/TransformAnimate.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/NewxuanxiuVO.h"
#include "global/GlobalRef.h"
#include "lightmvc/Context.h"
#include "models/CardModel.h"
#include "models/UserModel.h"
#include "models/XuanxiuModel_V2.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/Timeline.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/KapaiChouquView.h"
#include "view/common/WindowLinks.h"
#include "view/meiren/GrowthWindows.h"
#include "view/meiren/HuodeKapaiWindow.h"
#include "view/meiren/MeirenFixture.h"
#include "view/xuanxiu/XuanxiuMediators.h"
#include "view/xuanxiu/XuanxiuWindows.h"
#include "xmldata/tables/CardTables.h"

namespace {

using models::JudgeResult;
using models::XuanxiuModel_V2;
using ui::WindowManager;

// Tests the card draw from the model's checks up to its windows, with clock, frames and server
// replies driven by hand. enterWith merges a purse and a draw record and sets the clock to kNow.
// Opening or tapping windows then puts requests into exchanges, and reply answers one of them by
// its index. Animations move on with run, while the free-time watch follows the timer model's
// clock and its second signal. Free times are absolute milliseconds, so tests write them as kNow
// plus or minus an offset.
constexpr double kNow = 1.7e12;

// Keeps one entered player per test. Tests may call enterWith repeatedly, for instance once per
// table case, and each call replaces only the purse, the draw record and the time.
class XuanxiuTest : public MeirenTest {
protected:
    void SetUp() override {
        MeirenTest::SetUp();
        global::GlobalRef::setStage(runtime->stage());
        core::TimerManager::init();
        // The {0} takes the number of draws left, so a count of 9 reads "再抽9次"; the second text
        // has no number and is used once the next draw is certain.
        parseTable("language", {{{"id", "再抽次数必定获得"}, {"value", "再抽{0}次"}},
                                {{"id", "本次抽取必定中"}, {"value", "必中"}},
                                {{"id", "铜币不足"}, {"value", "铜币不足"}}});
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<XuanxiuModel_V2>();
        auto& mediators = context.mediatorMap();
        mediators.map<view::NewXuanxiuxuanzeWindow, view::MDI_NewXuanxiuxuanze>();
        mediators.map<view::NewXuanxiuWindow, view::MDI_NewXuanxiu>();
        mediators.map<view::JingxuanWindow, view::MDI_JingXuan>();
        mediators.map<view::NewShilianchouWindow, view::MDI_NewShilianchou>();
        view::installMeirenWindows();
    }
    void TearDown() override {
        view::WindowLinks::reset();
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().unmap<XuanxiuModel_V2>();
        context.modelMap().unmap<net::TimerModel>();
        MeirenTest::TearDown();
        // Reset only after the base teardown, so the timer manager is still there while the base
        // fixture cleans up.
        core::TimerManager::reset();
    }

    // The standard player (six cards, capacity 29) and a draw record.
    void enterWith(msg::NewxuanxiuS2C record, std::int32_t money = 50000, std::int32_t cash = 500) {
        // The player enters once; a repeated call goes straight to the merge.
        if (!entered_) enter(standard());
        entered_ = true;
        draw().onGameInitComplete();
        // Only money and cash are set. The level and VIP that the capacity checks rely on stay as
        // the player entered with them.
        msg::UserS2C user;
        user.userMoney = money;
        user.userCash = cash;
        msg::VossaS2CProto r;
        r.user = user;
        r.newxuanxiu = record;
        merge(r);
        // Puts the time back to kNow even when a test has moved the clock on, so the offsets in
        // the record hold again.
        clock().init(kNow);
    }
    // A chosen of -1 means that no card of the batch is picked yet; 0 to 5 is the picked place,
    // counted from zero. The prices matter to the checks: the default purse of 50000 and 500 pays
    // the ten-draw of 9000 and the premium draw of 280, but not the premium ten-draw of 2800.
    static msg::NewxuanxiuS2C record(std::int32_t chosen = -1, double haixuanFresh = 0,
                                     double jingxuanFresh = 0) {
        msg::NewxuanxiuS2C r;
        // 999 is an id without a card in the tables, so each default batch also covers a place
        // with an unknown card.
        r.haixuanCards = std::string("[101,201,301,401,102,999]");
        r.haixuanChosenid = chosen;
        r.haixuanFreshTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(haixuanFresh));
        r.jingxuanFreshTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(jingxuanFresh));
        r.haixuanLianxuanCost = 9000;
        r.jingxuanCost = 280;
        r.jingxuanShilianCost = 2800;
        r.jingxuanCount = 0;
        return r;
    }
    bool entered_ = false;
    static XuanxiuModel_V2& draw() { return *lightmvc::Context::getInjectInstance<XuanxiuModel_V2>(); }
    static net::TimerModel& clock() { return *lightmvc::Context::getInjectInstance<net::TimerModel>(); }

    // Answers request i with its handler name, the code and these parts.
    void reply(std::size_t i, std::int32_t code, std::optional<msg::NewxuanxiuS2C> record = std::nullopt,
               std::vector<msg::CardS2C> cards = {}) {
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code, kNow);
        // Parts that are not given stay unset, so a bare reply(i, -1) is a refusal that brings no
        // new record.
        if (record) r.newxuanxiu = record;
        if (!cards.empty()) r.cards = cards;
        exchanges->reply(i, r);
        frames(1);
    }
    // Frames of about `ms` of frame time.
    void run(int ms) {
        // Steps are 40 ms and the last one is not cut short, so the time rounds up: run(1100)
        // makes 28 steps, 1120 ms.
        for (int t = 0; t < ms; t += 40) {
            runtime->advance(40);
            frames(1);
        }
    }
    template <class W>
    static std::shared_ptr<W> opened() {
        // Null when no window of the class is open, which the tests use to check that something
        // did not open.
        return WindowManager::getCurrentOpenedWindowByClass<W>();
    }
    template <class W>
    std::shared_ptr<W> open(ui::WindowParams params = {}) {
        auto window = WindowManager::getWindowByClass<W>(std::move(params));
        window->open();
        frames(1);
        return window;
    }
    // The window takes its draw type from the "type" parameter; this opens it for the Haixuan
    // draw.
    std::shared_ptr<view::NewXuanxiuWindow> openPick() {
        return open<view::NewXuanxiuWindow>(
            ui::WindowParams({{"type", std::string(XuanxiuModel_V2::TP_Haixuan)}}));
    }
};

TEST_F(XuanxiuTest, ChecksReportMoneyBeforeCapacityAndTheirOwnTexts) {
    // Six cards held, level 9's capacity of 1 and VIP 1's 5: full.
    parseTable("level", {{{"id", "9"}, {"chuzhen", "3"}, {"chikashu", "1"}, {"xuanxiu", "900"}}});
    struct Case {
        std::int32_t money, cash;
        std::int32_t haixuanTen, jingxuanTen, refresh;
    };
    // In the first case both purse and capacity fall short, and the purse is what gets reported.
    // In the second the purse is ample, so the full hand shows: six cards against 1 + 5 places. A
    // refresh adds no card and passes with code 0 even then.
    for (const Case c :
         {Case{100, 100, JudgeResult::CD_UserMoneyNotEnough, JudgeResult::CD_CashNotEnough,
               JudgeResult::CD_UserMoneyNotEnough},
          Case{50000, 5000, JudgeResult::CD_HasCardsToMuch, JudgeResult::CD_HasCardsToMuch, 0}}) {
        enterWith(record(), c.money, c.cash);
        EXPECT_EQ(draw().couldHaixuanShilian().code, c.haixuanTen);
        EXPECT_EQ(draw().couldJingxuanShilian().code, c.jingxuanTen);
        EXPECT_EQ(draw().couldRefreshByType(XuanxiuModel_V2::TP_Haixuan).code, c.refresh);
    }
    // The second case is still in force here, so this refusal is the one for capacity, which
    // carries no text.
    EXPECT_EQ(draw().couldHaixuanShilian().desc, std::nullopt);
    // Now money is short for one draw and the default cash of 500 for the other (2800). Only the
    // money refusal brings a text of its own.
    enterWith(record(), 100);
    EXPECT_EQ(draw().couldHaixuanShilian().desc, std::optional<std::string>("铜币不足"));
    EXPECT_EQ(draw().couldJingxuanShilian().desc, std::nullopt);
}

TEST_F(XuanxiuTest, BatchAndTenDrawRowsAreBoundedAndKeepAPlaceForAnUnknownCard) {
    auto r = record();
    // Eight ids, of which the first six are kept. The unknown 999 stays as null at index 1, so 201
    // keeps index 2; dropping it would shift the places that a pick sends.
    r.haixuanCards = std::string("[101,999,201,301,401,102,101,201]");
    // Twelve ids, cut to ten. The text below that cannot be parsed gives an empty list instead of
    // an error.
    r.haixuanShilian = std::string("[101,101,101,101,101,101,101,101,101,101,201,201]");
    r.jingxuanShilian = std::string("not json");
    enterWith(r);
    const auto batch = draw().getChosenDataByType(XuanxiuModel_V2::TP_Haixuan);
    ASSERT_EQ(batch.size(), 6u);
    EXPECT_EQ(batch[1], nullptr);
    EXPECT_EQ(batch[2]->id, 201);
    EXPECT_TRUE(draw().getChosenDataByType(XuanxiuModel_V2::TP_Jingxuan).empty());
    EXPECT_EQ(draw().getShilianDataByType(XuanxiuModel_V2::TP_Haixuan).size(), 10u);
    EXPECT_TRUE(draw().getShilianDataByType(XuanxiuModel_V2::TP_Jingxuan).empty());
    EXPECT_EQ(draw().getRefreshCostByType(XuanxiuModel_V2::TP_Jingxuan), 280);
    EXPECT_EQ(XuanxiuModel_V2::NeedMaxChouquNum(), 10);
}

TEST_F(XuanxiuTest, TheWatchAsksOnceForADueFreeTimeAndTheSamePastTimeAtMostOnceAMinute) {
    // Place 0 is picked and the free time passed five seconds ago, which is the state the watch
    // asks about.
    enterWith(record(0, kNow - 5000, 0));
    const std::size_t before = exchanges->size();
    // init sends a request of its own at index before. It has to be answered first, so that the
    // next request counted is the watch's.
    draw().init();
    reply(before, 1, record(0, kNow - 5000, 0));
    ASSERT_FALSE(draw().watchPending());

    clock().secondTimer_SN.dispatch();
    ASSERT_EQ(exchanges->size(), before + 2);
    EXPECT_TRUE(draw().watchPending());
    // The flag set by the first signal holds this one back, so a slow answer does not pile up
    // requests.
    clock().secondTimer_SN.dispatch();
    EXPECT_EQ(exchanges->size(), before + 2) << "one watch request out";

    // The answer leaves the same past time: not asked again within the minute.
    reply(before + 1, 1, record(0, kNow - 5000, 0));
    EXPECT_FALSE(draw().watchPending());
    clock().secondTimer_SN.dispatch();
    EXPECT_EQ(exchanges->size(), before + 2);
    // The retry interval counts from the earlier request, made at kNow, and reaching it exactly is
    // enough to ask again.
    clock().init(kNow + XuanxiuModel_V2::WatchRetryMs);
    clock().secondTimer_SN.dispatch();
    ASSERT_EQ(exchanges->size(), before + 3);

    // A refusal keeps the flag: nothing more is asked.
    reply(before + 2, -1);
    clock().init(kNow + 10 * XuanxiuModel_V2::WatchRetryMs);
    clock().secondTimer_SN.dispatch();
    EXPECT_EQ(exchanges->size(), before + 3);
    EXPECT_TRUE(draw().watchPending());
}

TEST_F(XuanxiuTest, TheWatchIgnoresAnUnpickedBatchAndAFreePremiumDrawWaiting) {
    // The Haixuan time is just as overdue as in the test above, but the batch is unpicked, and the
    // premium time of 0 means that a free draw is waiting. Neither state gives the watch a reason
    // to ask.
    enterWith(record(-1, kNow - 5000, 0));
    const std::size_t before = exchanges->size();
    draw().init();
    reply(before, 1, record(-1, kNow - 5000, 0));
    clock().secondTimer_SN.dispatch();
    // The one request is init's own; the second signal added none.
    EXPECT_EQ(exchanges->size(), before + 1);
}

TEST_F(XuanxiuTest, HubCountdownsPricesAndCount) {
    struct Case {
        std::int32_t chosen;
        double remaining;
        const char* time;
        const char* free;
    };
    // With zero left the countdown still shows; the draw turns free only once the time lies in the
    // past. An unpicked batch shows as free whatever time remains, here an hour. Hours do not roll
    // over into days: 360000000 ms reads "100:00:00".
    for (const Case c : {Case{0, 0, "00:00:00", "后免费"}, Case{0, -1000, "本次", "免费"},
                         Case{-1, 3600000, "本次", "免费"}, Case{0, 360000000, "100:00:00", "后免费"}}) {
        enterWith(record(c.chosen, kNow + c.remaining, kNow + c.remaining));
        auto hub = open<view::NewXuanxiuxuanzeWindow>();
        clock().init(kNow);
        // The labels are checked after a second signal at exactly kNow, the path that keeps an
        // open hub up to date.
        clock().secondTimer_SN.dispatch();
        EXPECT_EQ(hub->_fnt_haixuan_time->text(), c.time) << c.remaining;
        EXPECT_EQ(hub->_fnt_haixuan_mianfei->text(), c.free);
        hub->close();
    }
    enterWith(record(-1, 0, 0));
    auto hub = open<view::NewXuanxiuxuanzeWindow>();
    EXPECT_EQ(hub->_fnt_jingxuan_time->text(), "本次") << "a premium free time of 0 is free";
    // The guide arrow finds the free label inside the open audition's entry by its name.
    EXPECT_EQ(hub->_mc_haixuan->getChildByName("fnt_mianfei"), hub->_fnt_haixuan_mianfei);
    EXPECT_EQ(hub->_fnt_haixuanshilianchou_money->text(), "9000");
    EXPECT_EQ(hub->_fnt_jingxuan_money->text(), "280");
    EXPECT_EQ(hub->_fnt_money->text(), "50000");
    const auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    EXPECT_EQ(hub->_fnt_chika_num->text(), "6/" + std::to_string(user->chikashu()));
    hub->close();
    // The VIP adds 5 places to the level's number, so -4 gives a capacity of 1 and -5 below gives
    // 0, where the label is left empty instead of showing "6/0".
    parseTable("level", {{{"id", "9"}, {"chuzhen", "3"}, {"chikashu", "-4"}}});
    hub = open<view::NewXuanxiuxuanzeWindow>();
    EXPECT_EQ(hub->_fnt_chika_num->text(), "6/1") << "over capacity shown as it is";
    parseTable("level", {{{"id", "9"}, {"chuzhen", "3"}, {"chikashu", "-5"}}});
    // The hub is already open here, so the player's reply is what makes it redraw with the new
    // capacity.
    playerReply(shellPlayer());
    EXPECT_EQ(hub->_fnt_chika_num->text(), "") << "empty at capacity 0";
    hub->close();
}

TEST_F(XuanxiuTest, HubEntriesOpenTheirDrawsOrSayWhy) {
    // 100 copper cannot pay the ten-draw's 9000, so that entry only shows a text. The two single
    // entries still open, since their windows are not held back by the purse.
    enterWith(record(), 100);
    auto hub = open<view::NewXuanxiuxuanzeWindow>();
    tap(*hub->_mc_haixuanshilianchou);
    EXPECT_EQ(flowTexts(), std::vector<std::string>{"铜币不足"});
    EXPECT_EQ(opened<view::NewShilianchouWindow>(), nullptr);

    tap(*hub->_mc_haixuan);
    ASSERT_NE(opened<view::NewXuanxiuWindow>(), nullptr);
    EXPECT_EQ(opened<view::NewXuanxiuWindow>()->type(), "Haixuan");
    opened<view::NewXuanxiuWindow>()->close();
    tap(*hub->_mc_jingxuan);
    EXPECT_NE(opened<view::JingxuanWindow>(), nullptr);
    opened<view::JingxuanWindow>()->close();

    stageClicks.clear();
    tap(*hub->_btn_close);
    EXPECT_EQ(opened<view::NewXuanxiuxuanzeWindow>(), nullptr);
}

TEST_F(XuanxiuTest, PickRevealsEnablesShufflesAndSendsThePickedPlace) {
    enterWith(record());
    auto pick = openPick();
    EXPECT_FALSE(pick->_btn_chouqu->isEnabled());
    EXPECT_FALSE(pick->_btn_huanyipi->isEnabled());
    // The reveal takes up to this point, and both buttons stay off until it is done.
    run(1560);
    EXPECT_TRUE(pick->_btn_chouqu->isEnabled());
    EXPECT_TRUE(pick->_btn_huanyipi->isEnabled());

    tap(*pick->_btn_chouqu);
    auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_NewXuanxiu>();
    ASSERT_NE(mediator, nullptr);
    // Part way through the shuffle: the cards lie gathered on one place and taps are refused.
    // After the next 1600 ms they are back on their own places and can be picked.
    run(1100);
    // Gathered on place 5's corner.
    EXPECT_DOUBLE_EQ(mediator->cardViews()[0]->x(), pick->_pos_kapai[4]->rect().x);
    EXPECT_FALSE(mediator->acceptsTaps());
    run(1600);
    EXPECT_TRUE(mediator->acceptsTaps());
    EXPECT_DOUBLE_EQ(mediator->cardViews()[0]->x(), pick->_pos_kapai[0]->rect().x);

    const std::size_t before = exchanges->size();
    tap(*mediator->cardViews()[2]);
    ASSERT_EQ(exchanges->size(), before + 1);
    // The request carries the zero-based place, not the card id. Place 2 of the default batch is
    // 301, the card the reply below hands out.
    EXPECT_EQ(exchanges->request(before).xuanxiu->choosenId, 2);
    // The first pick is still unanswered at this point, so the limit does not depend on the reply.
    tap(*mediator->cardViews()[3]);
    EXPECT_EQ(exchanges->size(), before + 1) << "one pick per batch";

    reply(before, 1, record(2, kNow + 600000), {card(50, 301, 1)});
    run(400);
    ASSERT_NE(opened<view::HuodeKapaiWindow>(), nullptr) << "the obtained card is shown";
    EXPECT_FALSE(pick->_btn_huanyipi->isEnabled());
    // The refresh button comes back only after the rest of the batch has been shown. The draw
    // button stays off, because the new record has a picked place.
    run(1400);
    EXPECT_TRUE(pick->_btn_huanyipi->isEnabled());
    EXPECT_FALSE(pick->_btn_chouqu->isEnabled());
}

TEST_F(XuanxiuTest, ClosingThePickStopsOnlyItsOwnAnimations) {
    enterWith(record(0, kNow + 600000));
    auto other = std::make_shared<rt::Sprite>();
    runtime->stage().addChild(other);
    bool otherDone = false;
    core::AnimateOptions options;
    // Moves an unrelated sprite to x = 100 within 3000 ms, long enough to be still running when
    // the pick window closes.
    options.to = core::PropertyValues{{"x", 100.0}};
    options.onComplete = [&](core::_AnimateBase&) { otherDone = true; };
    core::AnimateManager::push(std::make_shared<core::TransformAnimate>(other, 3000, options));
    // Counted after the other animation was pushed and before the window opens, so the same number
    // after closing means that the window left no timer behind.
    const std::size_t timers = core::TimerManager::count();

    auto pick = openPick();
    // Far short of the 1560 ms reveal, so the window closes in the middle of its own animations.
    run(200);
    pick->close();
    frames(1);
    EXPECT_FALSE(otherDone) << "the other animation runs on";
    EXPECT_LT(other->x(), 100);
    EXPECT_EQ(core::TimerManager::count(), timers);
    run(3000);
    EXPECT_TRUE(otherDone);
    EXPECT_DOUBLE_EQ(other->x(), 100);
}

TEST_F(XuanxiuTest, PickOpenedAfterAPickKeepsTheDrawButtonOff) {
    // Place 1 is already picked when the window opens. The free time lies 600000 ms ahead, which
    // the label shows as "00:10:00".
    enterWith(record(1, kNow + 600000));
    auto pick = openPick();
    run(1560);
    EXPECT_FALSE(pick->_btn_chouqu->isEnabled());
    EXPECT_TRUE(pick->_btn_huanyipi->isEnabled());
    EXPECT_EQ(pick->_fnt_time->text(), "00:10:00");
    pick->close();
}

TEST_F(XuanxiuTest, PremiumPityTextAndFreeSingleDraw) {
    struct Case {
        std::int32_t count;
        const char* text;
    };
    // The number shown is 9 minus the count: 0 gives 9 and 8 gives 1. From 9 on the next draw is
    // certain, and a higher count such as 12 keeps that text instead of going negative.
    for (const Case c : {Case{0, "再抽9次"}, Case{8, "再抽1次"}, Case{9, "必中"}, Case{12, "必中"}}) {
        auto r = record();
        r.jingxuanCount = c.count;
        enterWith(r);
        auto premium = open<view::JingxuanWindow>();
        EXPECT_EQ(premium->_fnt_cishu->text(), c.text) << c.count;
        premium->close();
    }
    // A past free time at the tap: free, whatever the cash.
    enterWith(record(-1, 0, kNow - 1), 50000, 0);
    auto premium = open<view::JingxuanWindow>();
    EXPECT_EQ(premium->_fnt_cash1->text(), "本次免费");
    EXPECT_EQ(premium->_fnt_cash2->text(), "2800");
    const std::size_t before = exchanges->size();
    tap(*premium->_mc_chouyici);
    ASSERT_EQ(exchanges->size(), before + 1);
    // A useCash of 0 marks the draw as free, which is why it goes out although the player has no
    // cash.
    EXPECT_EQ(exchanges->request(before).xuanxiu->useCash, 0);
    // The new free time is a day ahead, so the label returns to the price and the next tap has to
    // be paid for.
    reply(before, 1, record(-1, 0, kNow + 86400000), {card(60, 401, 1)});
    EXPECT_NE(opened<view::HuodeKapaiWindow>(), nullptr);
    EXPECT_EQ(premium->_fnt_cash1->text(), "280") << "redrawn after the draw";
    opened<view::HuodeKapaiWindow>()->close();

    // Not free and short of cash: the cash dialog; the ten-draw below the constant: the recharge prompt.
    tap(*premium->_mc_chouyici);
    EXPECT_EQ(exchanges->size(), before + 1);
    EXPECT_NE(WindowManager::currentAlert, nullptr);
    WindowManager::currentAlert->close();
    tap(*premium->_mc_choushici);
    EXPECT_NE(opened<view::ChongzhiTishiWindow>(), nullptr);
    EXPECT_EQ(opened<view::NewShilianchouWindow>(), nullptr);
}

TEST_F(XuanxiuTest, TenDrawRevealsTenCardsOverTwoSecondsAndClearsOnClose) {
    enterWith(record());
    const std::size_t before = exchanges->size();
    auto ten = open<view::NewShilianchouWindow>(ui::WindowParams({{"type", std::string("Haixuan")}}));
    // Opening the window already sends the draw; no tap is needed, and there are no card views
    // until the answer arrives.
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(sent().back(), "HaixuanBatchChooseHandler_V2");
    auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_NewShilianchou>();
    ASSERT_NE(mediator, nullptr);
    EXPECT_TRUE(mediator->cardViews().empty());

    auto r = record();
    // Eleven ids give ten views. The views come from this list and not from the reply's cards,
    // which hold a single one here.
    r.haixuanShilian = std::string("[101,201,301,401,102,101,201,301,401,102,101]");
    reply(before, 1, r, {card(70, 101, 1)});
    ASSERT_EQ(mediator->cardViews().size(), 10u);
    ASSERT_NE(mediator->timeline(), nullptr);
    // Each card starts 0.08 s after the one before and takes 1.3 s, so the tenth starts at 0.72 s
    // and the whole ends at 2.02 s. The 2200 ms run below covers that.
    EXPECT_NEAR(mediator->timeline()->duration(), 9 * 0.08 + 1.3, 1e-9);
    EXPECT_NE(ten->_pos[0]->child(), nullptr);
    run(2200);
    EXPECT_EQ(mediator->timeline(), nullptr) << "dropped once complete";
    EXPECT_NEAR(mediator->cardViews()[9]->angle(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(mediator->cardViews()[9]->x(), ten->_pos[9]->rect().x);
    const auto& shown = mediator->cardViews()[0];
    EXPECT_NE(shown->stage(), nullptr);
    EXPECT_TRUE(shown->front()->visible());
    EXPECT_GT(shown->width(), 100);

    // Closing removes the mediator by the next frame, so the mediator pointer and the shown
    // reference into its card list must not be used from here on.
    ten->close();
    frames(1);
    EXPECT_EQ(lightmvc::Context::getInjectInstance<view::MDI_NewShilianchou>(), nullptr);
}

}  // namespace
