// The witch-tower model: the floor to fight, the three checks, the record's
// one request, the replies, the timed sweep and its end, and the floors of
// the rewards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/CoreSwitchEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/MonvVO.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "models/MonvModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/support/FakeExchange.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Runtime.h"
#include "runtime/TweenEngine.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CampaignTables.h"

namespace {

using models::JudgeResult;
using models::MonvModel;
using models::test::ModelFixture;
using net::C2SEmitter;

// Milliseconds, used both for the server clock and for the time given to each faked reply, so the
// two agree.
constexpr double kNow = 1.75e12;

using TableRow = std::vector<std::pair<std::string, std::string>>;

// Builds one tower row. The default item id and count of 0 stand for no drop: floorRow(5) is not a
// reward floor, while floorRow(4, 1001, 2) is. The money is a hundred times the floor, so floor 6
// carries 600.
TableRow floorRow(int id, int item1 = 0, int num1 = 0, int item2 = 0, int num2 = 0) {
    return {{"id", std::to_string(id)},
            {"name", "第" + std::to_string(id) + "层"},
            {"reward_money", std::to_string(id * 100)},
            {"drop_item1", std::to_string(item1)},
            {"drop_item1_num", std::to_string(num1)},
            {"drop_item2", std::to_string(item2)},
            {"drop_item2_num", std::to_string(num2)},
            {"monster_view", "501"}};
}

// An idle tower with one reset left, no sweep running and no rewards waiting. State 0 means the
// floor is still to be fought and 1 that it is won, so record(7, 0) has 7 as the floor to fight
// and record(4, 1) has 5.
msg::MonvS2C record(int floor, int state) {
    msg::MonvS2C t;
    t.curGuankaXid = floor;
    t.guankaState = state;
    t.resetCount = 1;
    t.hasSaodang = 0;
    t.hasLinquReward = 0;
    t.maxGuanka = 9;
    t.saodangStart = 0;
    t.saodangEnd = 0;
    t.saodangTarget = 0;
    return t;
}

// Adds a frame-driven runtime and faked network exchanges to the shared fixture, so that a test
// decides when time passes and when each request is answered.
class MonvModelTest : public ModelFixture {
protected:
    // The runtime comes first and the model last, after the tables, the exchanges and the clock
    // are in place. The base SetUp has to precede loadRows, because it resets the registry and
    // would wipe the tower rows.
    void SetUp() override {
        runtime = std::make_unique<rt::Runtime>();
        lightmvc::Context::reset();
        net::Communication::reset();
        C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        ModelFixture::SetUp();
        // Floors 3 to 8; 7 is missing; 4 and 6 drop items.
        loadRows("monvta", {floorRow(3), floorRow(4, 1001, 2), floorRow(5), floorRow(6, 1001, 1, 1002, 3),
                            floorRow(8)});
        // Replaces the whole const table, so this sweep period is the single constant these tests
        // have. The half second makes truncation visible: one floor takes 10.5 seconds and is
        // counted as 10.
        loadRows("const", {{{"id", "monvta_saodang_time"}, {"value", "10.5"}}});
        // The reward list is static and built once, so a list made from another table has to be
        // dropped before the tower rows are used.
        MonvModel::resetRewardNodes();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        clockAt(kNow);
        outcomes.clear();
        model = std::make_unique<MonvModel>();
        model->saodang_SN.add([this](std::int32_t code) { outcomes.push_back(code); });
    }
    // The model shuts down first, while the clock, the store and the runtime still exist. The
    // runtime goes last.
    void TearDown() override {
        model->destory();
        model.reset();
        MonvModel::resetRewardNodes();
        net::Communication::reset();
        exchanges.reset();
        ModelFixture::TearDown();
        global::UrlConfig::reset();
        lightmvc::Context::reset();
        runtime.reset();
    }
    // The game's entry with this tower record filled (or none).
    void enter(const std::optional<msg::MonvS2C>& tower) {
        // With no record given, the monv part stays unset and the model treats its data as not yet
        // fetched.
        msg::VossaS2CProto init;
        init.monv = tower;
        initReply(init);
    }
    // Names every request since SetUp, oldest first. Answered requests stay in the list, so its
    // size is a running total.
    std::vector<std::string> sent() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
        return names;
    }
    // The index counts requests from SetUp on, refused ones included. Without a tower the reply
    // carries just its code and the stored record stays as it was. The tests use 1 for success and
    // negative codes for refusals.
    void answer(std::size_t i, std::int32_t code, const std::optional<msg::MonvS2C>& tower = std::nullopt) {
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code, kNow);
        r.monv = tower;
        exchanges->reply(i, r);
    }
    // Frames covering `seconds` of frame time.
    void seconds(double s) { runtime->runFrames(static_cast<int>(s * 30) + 1); }
    // Looked up on each call and not kept, since the store is reset between tests and even between
    // the cases of one test. Writing through it changes the record without any reply reaching the
    // model.
    gamevo::MonvVO& vo() { return *gamevo::GameVOManager::getInstance().monv(); }

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    std::unique_ptr<MonvModel> model;
    // Codes dispatched by saodang_SN in order, so a test can also tell that nothing was reported.
    std::vector<std::int32_t> outcomes;
};

// Floor 7 has no row, yet it is returned as the floor to fight, so the number is not looked up.
// Winning it gives 8, which has a row, and the tower is therefore not cleared.
TEST_F(MonvModelTest, TheNextFloorAndTheChecksFollowTheRecordInTheirOrder) {
    enter(record(7, 0));
    EXPECT_EQ(model->curGuankaId(), 7);
    vo().setGuankaState(1);
    EXPECT_EQ(model->curGuankaId(), 8);
    EXPECT_FALSE(model->isTongguan());

    struct Case {
        const char* what;
        int floor, state, sweep, rewards, resets;
        int fight, sweepCode, resetCode;
        const char* resetDesc;
    };
    const int ok = 0;
    const int other = JudgeResult::CD_OtherHanlder, todo = JudgeResult::CD_HasThingToDo,
              out = JudgeResult::CD_OutOfRange;
    // The first matching reason wins. In "sweep first" rewards are waiting and no reset is left,
    // but all three checks name the sweep. Floor 9 has no row and so counts as cleared, yet
    // waiting rewards are reported before that. Floor 8 with state 1 moves on to 9, which stops
    // fight and sweep but allows a reset.
    const Case cases[] = {
        {"free on floor 5", 5, 0, 0, 0, 1, ok, ok, ok, ""},
        {"sweep first", 5, 0, 1, 1, 0, other, other, other, "魔女塔正在扫荡中"},
        {"rewards before clearing", 9, 0, 0, 1, 1, todo, todo, todo, "需要领取魔女礼包"},
        {"cleared: reset allowed", 8, 1, 0, 0, 1, out, out, ok, ""},
        {"no resets left", 5, 0, 0, 0, 0, ok, ok, other, "魔女塔重置次数不够"},
        {"first floor", 3, 0, 0, 0, 2, ok, ok, other, "不需要重置"},
    };
    // Each round writes all five fields, so no case inherits a value from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vo().setCurGuankaXid(c.floor);
        vo().setGuankaState(c.state);
        vo().setHasSaodang(c.sweep);
        vo().setHasLinquReward(c.rewards);
        vo().setResetCount(c.resets);
        const JudgeResult fight = model->couldTiaozhanMonv();
        const JudgeResult sweep = model->couldSaodang();
        const JudgeResult reset = model->couldReset();
        EXPECT_EQ(fight.success, c.fight == ok);
        EXPECT_EQ(fight.code, c.fight);
        EXPECT_EQ(sweep.code, c.sweepCode);
        EXPECT_EQ(reset.success, c.resetCode == ok);
        EXPECT_EQ(reset.code, c.resetCode);
        if (c.resetCode != ok) {
            // A missing text turns into "?" and shows up as a plain mismatch instead of an access
            // to an empty optional.
            EXPECT_EQ(reset.desc.value_or("?"), c.resetDesc);
        }
    }
    // The fight's and the sweep's own texts.
    vo().setHasSaodang(1);
    EXPECT_EQ(model->couldTiaozhanMonv().desc, "扫荡过程中");
    // Both flags have to be off here, since either would be reported ahead of the cleared tower.
    vo().setHasSaodang(0);
    vo().setHasLinquReward(0);
    vo().setCurGuankaXid(8);
    vo().setGuankaState(1);
    EXPECT_EQ(model->couldTiaozhanMonv().desc, "魔女塔通关提示");
    EXPECT_EQ(model->couldSaodang().desc, "");
}

TEST_F(MonvModelTest, TheRecordIsAskedForOnlyWhileUnfilledAndTheInitReplyRestartsAReportedSweep) {
    enter(std::nullopt);
    int ready = 0;
    model->initData_SN.add([&] { ++ready; });
    model->initMonvtaData();
    EXPECT_EQ(sent(), std::vector<std::string>{"GetMonvtaInitHandler"});
    EXPECT_EQ(ready, 0);

    msg::MonvS2C sweeping = record(4, 1);  // next floor 5
    sweeping.hasSaodang = 1;
    sweeping.saodangTarget = 9;
    answer(0, 1, sweeping);
    EXPECT_EQ(ready, 1);
    // The test never calls startSaodang itself: the reply's sweep flag is enough to start the
    // timer.
    EXPECT_TRUE(model->sweepTimerRunning());
    EXPECT_EQ(model->saodangEndTime, 42);  // (9 - 5) x 10.5, truncated

    // Filled now: no request, the signal before the call returns.
    model->initMonvtaData();
    EXPECT_EQ(ready, 2);
    // Still the one request from the first call, so the second signal came from the stored record.
    EXPECT_EQ(exchanges->size(), 1u);
}

TEST_F(MonvModelTest, TheChallengeReplyStartsTheTowerBattleAndARefusalNone) {
    enter(record(4, 1));
    std::vector<std::string> battles;
    rt::EventDispatcher& core = lightmvc::Context::getInsance().coreDispatcher();
    // The listener records each battle type, so a refusal shows as an empty list and a second
    // switch would show as a second entry.
    core.addEventListener(core::CoreSwitchEvent::SwitchToBattle, [&](rt::Event& e) {
        battles.push_back(static_cast<core::CoreSwitchEvent&>(e).battleType);
    });
    C2SEmitter::monvtaTiaozhan(model->curGuankaId());
    // The request carries the floor to fight, 5, and not the won floor 4 held in the record.
    EXPECT_EQ(exchanges->request(0).monvta->xid, 5);
    answer(0, -3);
    EXPECT_TRUE(battles.empty());
    C2SEmitter::monvtaTiaozhan(5);
    answer(1, 1, record(5, 1));
    EXPECT_EQ(battles, std::vector<std::string>{"monv"});
}

// Two kinds of time are driven apart here: frames move the timer that sends requests, and the
// clock's second signal moves the displayed countdown.
TEST_F(MonvModelTest, TheSweepAsksAFloorEachPeriodCountsServerSecondsAndEndsByItsReplies) {
    enter(record(4, 1));
    vo().setHasSaodang(1);
    // The range is written before startSaodang, which works out the countdown from the target and
    // the next floor.
    vo().setSaodangStart(5);
    vo().setSaodangTarget(6);
    model->startSaodang();
    EXPECT_EQ(model->saodangEndTime, 10);  // (6 - 5) x 10.5
    model->startSaodang();                 // a running timer goes on as it is
    seconds(10.3);
    EXPECT_EQ(exchanges->size(), 0u);  // the first request one full period after the start
    // Together with the 10.3 seconds before, this passes the period of 10.5, so exactly one
    // request is due.
    seconds(0.3);
    ASSERT_EQ(sent(), std::vector<std::string>{"SaodangingMonvtaHandler"});
    EXPECT_EQ(exchanges->request(0).monvta->xid, 5);

    // Each server second, one less while sweeping; below 0 too.
    for (int i = 0; i < 12; ++i) clock->secondTimer_SN.dispatch();
    // Some 10.6 seconds of frames took nothing off the countdown; the 12 clock ticks alone bring
    // it from 10 to -2.
    EXPECT_EQ(model->saodangEndTime, -2);

    // A refused floor reply while the sweep still runs changes nothing; the
    // timer does not wait for replies.
    answer(0, -5);
    EXPECT_TRUE(model->sweepTimerRunning());
    seconds(10.6);
    ASSERT_EQ(exchanges->size(), 2u);

    msg::MonvS2C going = record(5, 1);  // floor 5 won, 6 next
    going.hasSaodang = 1;
    going.saodangEnd = 5;
    going.saodangTarget = 6;
    answer(1, 1, going);
    // A single entry, so the refused reply before it reported nothing.
    EXPECT_EQ(outcomes, std::vector<std::int32_t>{MonvModel::SD_Action});
    EXPECT_EQ(model->saodangEndTime, 0);  // (6 - 6) x 10.5

    // The target 6 is still stored from the previous reply. The reached floor 6 meets it, so the
    // end counts as a success.
    msg::MonvS2C done;  // the part carries only the flag: the stored range decides
    done.hasSaodang = 0;
    done.saodangEnd = 6;
    seconds(10.6);
    answer(2, 1, done);
    EXPECT_EQ(outcomes.back(), MonvModel::SD_Success);
    EXPECT_FALSE(model->sweepTimerRunning());
    EXPECT_EQ(model->saodangEndTime, 0);
    clock->secondTimer_SN.dispatch();
    EXPECT_EQ(model->saodangEndTime, 0);  // no sweep: no count
    // Almost three periods pass without a fourth request, which shows that the timer is really
    // gone and not just flagged as stopped.
    seconds(30);
    EXPECT_EQ(exchanges->size(), 3u);
}

// The outcome rests on the stored range and not on the reply's code: reaching 6 of 8 fails whether
// the reply is accepted or refused, and reaching 8 of 8 succeeds even when refused.
TEST_F(MonvModelTest, ACancelledSweepEndsOnTheNextFloorReplyEvenWhenTheServerRefusesIt) {
    struct Case {
        const char* what;
        std::int32_t code;
        int reached;
        std::int32_t outcome;
    };
    for (const Case c : {Case{"accepted, short of the target", 1, 6, MonvModel::SD_Fail},
                         Case{"refused, short of the target", -7, 6, MonvModel::SD_Fail},
                         Case{"refused, at the target", -7, 8, MonvModel::SD_Success}}) {
        SCOPED_TRACE(c.what);
        enter(record(4, 1));
        vo().setHasSaodang(1);
        vo().setSaodangTarget(8);
        model->startSaodang();
        // The cancel's reply: the sweep is over, the timer still runs.
        C2SEmitter::cancelMonvtaSaodang();
        // Carries no target, so the 8 written above stays in the store for the final comparison.
        msg::MonvS2C cancelled;
        cancelled.hasSaodang = 0;
        cancelled.saodangEnd = c.reached;
        answer(0, 1, cancelled);
        EXPECT_TRUE(model->sweepTimerRunning());
        EXPECT_TRUE(outcomes.empty());
        seconds(10.6);
        // The cancel itself and one floor request, which the timer still sends because the
        // cancel's reply did not stop it.
        ASSERT_EQ(exchanges->size(), 2u);
        answer(1, c.code);
        EXPECT_EQ(outcomes, std::vector<std::int32_t>{c.outcome});
        EXPECT_FALSE(model->sweepTimerRunning());
        seconds(30);
        EXPECT_EQ(exchanges->size(), 2u);  // no request repeats once a period
        // Without this, outcomes and request numbers would run on, and answer(0, ...) would reach
        // the first case's cancel. The framework's own TearDown then pairs with the last SetUp
        // made here.
        TearDown();                        // a fresh tower for the next case
        SetUp();
    }
}

TEST_F(MonvModelTest, RewardFloorsAreTheTablesDropFloorsAndTheSweptRangeIsInclusive) {
    enter(record(4, 1));
    std::vector<int> ids;
    for (const auto& floor : MonvModel::rewardNodes()) ids.push_back(floor->id);
    EXPECT_EQ(ids, (std::vector<int>{4, 6}));
    // Built once: a new table leaves the list as it was.
    loadRows("monvta", {floorRow(1, 1001, 1)});
    // Floor 1 is now the table's one row and has a drop, yet the list still holds the two floors
    // found before.
    EXPECT_EQ(MonvModel::rewardNodes().size(), 2u);
    loadRows("monvta", {floorRow(3), floorRow(4, 1001, 2), floorRow(5), floorRow(6), floorRow(8)});

    struct Case {
        int start, end;
        std::vector<int> floors;
    };
    // The swept floors come from the current table and need no drop: 4 to 8 includes 5 and skips
    // the missing 7. A reversed range is empty. The last case spans nearly the whole int range,
    // where stepping through every number up to the inclusive end would take billions of steps and
    // overflow.
    for (const Case& c : {Case{4, 8, {4, 5, 6, 8}}, Case{5, 5, {5}}, Case{7, 7, {}}, Case{6, 4, {}},
                          Case{-2147483647, 2147483647, {3, 4, 5, 6, 8}}}) {
        SCOPED_TRACE(c.start);
        vo().setSaodangStart(c.start);
        vo().setSaodangEnd(c.end);
        std::vector<int> got;
        for (const auto& floor : model->getSaodangRewardNodes()) got.push_back(floor->id);
        EXPECT_EQ(got, c.floors);
    }
}

// TearDown calls destory on the same model again, so a second call has to be harmless.
TEST_F(MonvModelTest, DestoryStopsTheTimerAndDropsTheListeners) {
    enter(record(4, 1));
    vo().setHasSaodang(1);
    vo().setSaodangTarget(9);
    int ready = 0;
    model->initData_SN.add([&] { ++ready; });
    model->startSaodang();
    model->destory();
    EXPECT_FALSE(model->sweepTimerRunning());
    EXPECT_EQ(model->saodang_SN.numListeners(), 0u);
    EXPECT_EQ(model->initData_SN.numListeners(), 0u);
    seconds(30);
    EXPECT_EQ(exchanges->size(), 0u);
    // Read after destory, so the test demands no particular value. The stored record still says a
    // sweep is running, so a listener left on the clock would lower it.
    const int before = model->saodangEndTime;
    clock->secondTimer_SN.dispatch();
    EXPECT_EQ(model->saodangEndTime, before);
}

}  // namespace
