// The event models: the event list (taken switches, the bet reels' end, the
// two entries always listed, order, reuse until stale), the checks and counts
// of the event pages, the card-flip slots, the stamina windows and the
// worship day, and the chest's reward bundle.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "gamevo/BonusVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/HuodongswitchVO.h"
#include "messages/VossaS2CProto.h"
#include "models/BonusModel.h"
#include "models/HuoDongModel.h"
#include "models/HuodongControlModel.h"
#include "models/RewardsPackData.h"
#include "net/S2CHanlder.h"
#include "runtime/LocalTime.h"
#include "xmldata/tables/CardTables.h"
#include "xmldata/tables/EventTables.h"

namespace {

using models::HuodongControlModel;
using models::HuoDongModel;
using models::JudgeResult;

// A moment in milliseconds that only picks the calendar day. The tests pass it to timeOfDayOn,
// which puts the wanted hour, minute and second on that day, and worship adds 86400000 per day to
// reach the next one.
constexpr std::int64_t kSomeDay = 1700000000000;

// Builds one switch entry, on by default. Start 0 and end 1 are the same for every switch made
// here, so differences in the expected lists come from the id, the flag, the order or the bet
// count, and not from the times.
msg::HuodongswitchS2C switchOf(std::int32_t id, std::int32_t flag = 1) {
    msg::HuodongswitchS2C s;
    s.id = id;
    s.huodongFlag = flag;
    s.startTime = proto::UInt64::fromValue(0);
    s.endTime = proto::UInt64::fromValue(1);
    return s;
}

// Holds both event models over small tables. A test calls init once to fill the store from a
// reply, then reads the models; later replies go through reply and merge into what init left.
class EventModelsTest : public models::test::ModelFixture {
protected:
    // The zone is set first because the expected claim windows and day changes are Shanghai
    // wall-clock times. The rows go in after the base fixture is up and before the models exist.
    void SetUp() override {
        rt::LocalTime::setTimeZone("Asia/Shanghai");
        ModelFixture::SetUp();
        // The priorities are out of id order, so a list sorted by id would fail. Ids 4 and 6 share
        // priority 3 for the tie case, 6 and 12 share the type zhuanpan, and 11 has no row at all.
        loadRows("huodong", {
                                {{"id", "1"}, {"priority", "5"}, {"type", "tili"}, {"name", "体力"}},
                                {{"id", "2"}, {"priority", "2"}, {"type", "canbai"}, {"name", "参拜"}},
                                {{"id", "3"}, {"priority", "4"}, {"type", "chongji"}},
                                {{"id", "4"}, {"priority", "3"}, {"type", "chongzhi"}},
                                {{"id", "5"}, {"priority", "6"}, {"type", "laba"}},
                                {{"id", "6"}, {"priority", "3"}, {"type", "zhuanpan"}},
                                {{"id", "9"}, {"priority", "1"}, {"type", "other"}},
                                {{"id", "10"}, {"priority", "1"}, {"type", "shouji"}},
                                {{"id", "12"}, {"priority", "7"}, {"type", "zhuanpan"}},
                            });
        // The number of rows is the number of bets on offer. With these three, labaTimes 2 leaves
        // one bet and keeps the reels listed, while 3 leaves none and drops them.
        loadRows("huodong_caishenxiafan", {{{"id", "1"}, {"cost_cash", "10"}},
                                           {{"id", "2"}, {"cost_cash", "20"}},
                                           {{"id", "3"}, {"cost_cash", "30"}}});
        model = std::make_unique<HuodongControlModel>();
        stamina = std::make_unique<HuoDongModel>();
    }
    // Both models are shut down while the base fixture still stands, and the zone is restored
    // last. The pointers keep the old models until the next SetUp assigns new ones.
    void TearDown() override {
        model->destory();
        stamina->destory();
        ModelFixture::TearDown();
        rt::LocalTime::restoreTimeZone();
    }
    // The init reply with these switches and progress.
    void init(std::vector<msg::HuodongswitchS2C> switches, msg::HuodongdetailS2C detail = {},
              std::int32_t cash = 100) {
        msg::VossaS2CProto r;
        r.huodongswitchs = std::move(switches);
        r.huodongdetail = detail;
        msg::UserS2C user;
        user.userCash = cash;
        r.user = user;
        initReply(r);
    }
    // Gives the listed types in order, with a star on entries that carry a switch from the reply.
    // This tells "tili*", which was switched on, from the plain "tili" that is listed without any
    // switch.
    std::vector<std::string> types() {
        std::vector<std::string> out;
        for (const auto& entry : model->huodongArray())
            out.push_back(entry->xml->type + (entry->huodongSwitchVo ? "*" : ""));
        return out;
    }

    std::unique_ptr<HuodongControlModel> model;
    std::unique_ptr<HuoDongModel> stamina;
};

// Each case compares the whole list, so both a wrong entry and a wrong place fail. Without
// switches the list is canbai (priority 2) then tili (5); a switched-on chongzhi (3) lands between
// them, and laba (6) comes after both.
TEST_F(EventModelsTest, TheListTakesSwitchedOnKnownActiveEventsAndTheTwoAlwaysListedByPriority) {
    struct Case {
        const char* name;
        std::vector<msg::HuodongswitchS2C> switches;
        std::int32_t labaTimes;
        std::vector<std::string> types;
    };
    const std::vector<Case> cases = {
        {"no switches: worship and stamina", {}, 0, {"canbai", "tili"}},
        {"flag 0, ids outside the active set, an id without a row",
         {switchOf(3, 0), switchOf(9), switchOf(10), switchOf(11), switchOf(4)},
         0,
         {"canbai", "chongzhi*", "tili"}},
        {"equal priorities keep the reply's order",
         {switchOf(6), switchOf(4)},
         0,
         {"canbai", "zhuanpan*", "chongzhi*", "tili"}},
        {"the bet reels with a bet left", {switchOf(5)}, 2, {"canbai", "tili", "laba*"}},
        {"the bet reels with every bet placed", {switchOf(5)}, 3, {"canbai", "tili"}},
        {"a switch for the stamina claims adds a second entry",
         {switchOf(1)},
         0,
         {"canbai", "tili*", "tili"}},
    };
    for (const Case& c : cases) {
        // Every case needs a fresh store and model, since switches from one init would show up in
        // the next. The SetUp after the loop leaves a live fixture for the last block and for the
        // TearDown that gtest runs itself.
        SetUp();
        msg::HuodongdetailS2C detail;
        detail.labaTimes = c.labaTimes;
        init(c.switches, detail);
        EXPECT_EQ(types(), c.types) << c.name;
        // The entry of the type is the always-present one.
        EXPECT_FALSE(model->getHuodongData("tili")->huodongSwitchVo) << c.name;
        TearDown();
    }
    SetUp();
    // Replaces the three bet rows with none, so there is no bet left to place even before the
    // first one, and the switched-on reels stay out.
    loadRows("huodong_caishenxiafan", {});
    init({switchOf(5)});
    EXPECT_EQ(types(), (std::vector<std::string>{"canbai", "tili"})) << "no bet rows, no bet reels";
}

// "Later" means later in the reply, not in the sorted list. Id 12 (priority 7) sorts behind id 6
// (priority 3), yet the lookup finds 6, because it came second in the reply.
TEST_F(EventModelsTest, OfTwoEntriesOfOneTypeTheLaterIsFoundAndTheListIsReusedUntilStale) {
    init({switchOf(12), switchOf(6)});
    EXPECT_EQ(model->getHuodongData("zhuanpan")->huodongSwitchVo->id(), 6);
    // Plain auto copies the list, so a rebuild inside the model can't change what the next
    // comparisons are made against.
    const auto first = model->huodongArray();
    EXPECT_EQ(model->huodongArray(), first);
    EXPECT_EQ(model->huodongArray().front()->priority(), 2);

    // A reply that empties the list fires no list signal; the list reply itself marks it stale.
    msg::VossaS2CProto emptied;
    // An empty vector is not the same as an unset field: the reply does carry a list, with nothing
    // in it. The old list is still returned until the dispatch below, done by hand, marks it
    // stale.
    emptied.huodongswitchs = std::vector<msg::HuodongswitchS2C>{};
    reply(emptied);
    EXPECT_EQ(model->huodongArray(), first);
    net::S2CHanlder::instance().message_SN.dispatch("GetHuodongListHandler");
    EXPECT_EQ(types(), (std::vector<std::string>{"canbai", "tili"}));

    // A list that arrives marks it stale.
    msg::VossaS2CProto again;
    again.huodongswitchs = std::vector<msg::HuodongswitchS2C>{switchOf(4)};
    reply(again);
    EXPECT_EQ(types(), (std::vector<std::string>{"canbai", "chongzhi*", "tili"}));
}

TEST_F(EventModelsTest, ChecksRefuseInTheirOrder) {
    struct Time {
        double time;
        bool success;
        const char* desc;
    };
    // Both ends belong to the window: 10 and 20 pass, 9 is too early and 21 too late. A passing
    // result has no text, which value_or turns into an empty string.
    for (const Time t : {Time{9, false, "活动还没有开始"}, Time{10, true, ""}, Time{20, true, ""},
                         Time{21, false, "活动已经结束了"}}) {
        const JudgeResult r = HuodongControlModel::checkHuodongTime(t.time, 10, 20);
        EXPECT_EQ(r.success, t.success) << t.time;
        EXPECT_EQ(r.desc.value_or(""), t.desc) << t.time;
    }

    loadRows("const_backend",
             {{{"id", "guagualeCount"}, {"value", "3"}}, {{"id", "guagualeCostCash"}, {"value", "50"}}});
    // Five scratches used against an allowance of three would leave -2, which must read as 0. The
    // wheel costs 101 and both card draws 100, all above the 40 cash given to init.
    msg::HuodongdetailS2C detail;
    detail.guagualeCount = 5;
    detail.zhuanpanCost = 101;
    detail.choukaCost = 100;
    detail.choukaAllCost = 100;
    detail.levelRewardList = "[2,3]";
    init({}, detail, 40);
    EXPECT_EQ(model->guagualeCount(), 0) << "never below 0";
    // Here both conditions fail, as no scratch is left and 40 cash doesn't cover the cost of 50.
    // The out-of-range code therefore proves that the count is tested before the cash.
    JudgeResult r = model->couldGuaguale();
    EXPECT_EQ(r.code, JudgeResult::CD_OutOfRange) << "the count before the cash";
    EXPECT_EQ(r.desc.value_or(""), "今日刮卡次数已经用完，请明日再来");
    EXPECT_EQ(model->couldStartZhuanpan().code, JudgeResult::CD_CashNotEnough);
    EXPECT_EQ(model->couldChoukaByIndex(1).code, JudgeResult::CD_CashNotEnough);
    EXPECT_EQ(model->couldShilianChouka().code, JudgeResult::CD_CashNotEnough);
    EXPECT_TRUE(model->checkIfLevelRewardAreadyLingqu(3));
    EXPECT_FALSE(model->checkIfLevelRewardAreadyLingqu(1));

    // A huge allowance and a negative count stay in 32 bits.
    loadRows("const_backend", {{{"id", "guagualeCount"}, {"value", "99999999999"}}});
    msg::VossaS2CProto later;
    msg::HuodongdetailS2C negative;
    negative.guagualeCount = std::numeric_limits<std::int32_t>::min();
    later.huodongdetail = negative;
    reply(later);
    EXPECT_EQ(model->guagualeCount(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(model->couldGuaguale().code, 0) << "free scratches with no cost row";
}

// No init reply is sent here, so there is no record of claimed tiers to read. The checks must
// answer false both before and after onGameInitComplete rather than fail on the absent record.
TEST_F(EventModelsTest, ClaimedTiersReadFalseUntilTheRecordIsFilled) {
    EXPECT_FALSE(model->checkIfLevelRewardAreadyLingqu(1));
    model->onGameInitComplete();
    EXPECT_FALSE(model->checkIfChongzhiRewardAreadyLingqu(1));
}

TEST_F(EventModelsTest, CardFlipSlotsCountFromOneAndReadTheirIdsGuarded) {
    loadRows("kapai", {{{"id", "101"}, {"name", "貂蝉"}}});
    loadRows("huodong_guaguale", {{{"id", "1"}}, {{"id", "3"}}});
    msg::HuodongdetailS2C detail;
    // One good slot and three bad ones: a fractional id, an id too large for 32 bits and an
    // element that isn't an object. Bad elements stay in the list as empty slots, since dropping
    // them would shift the position of those behind.
    detail.choukaData = R"([{"cid":5,"xid":101},{"cid":0,"xid":2.5},{"xid":1e12},3])";
    detail.guagualeJiangci = "[3,2,1]";
    detail.guagualeReward = "not json";
    init({}, detail);
    const auto& slots = model->getHuodongChoukaDataArray();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0]->pos, 1);
    EXPECT_TRUE(slots[0]->hasReward());
    ASSERT_TRUE(slots[0]->cardNode);
    for (std::size_t i = 1; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->pos, static_cast<int>(i) + 1);
        EXPECT_FALSE(slots[i]->hasReward());
        EXPECT_EQ(slots[i]->cardXid, 0);
        EXPECT_FALSE(slots[i]->cardNode);
    }
    // The index counts from one like pos, so 0 finds nothing and 4 is the last of the four slots.
    EXPECT_FALSE(model->getChoukaDataByIndex(0));
    EXPECT_EQ(model->getChoukaDataByIndex(4), slots[3]);

    // The ids are [3,2,1] but only rows 1 and 3 exist. The middle place comes back null, so the
    // result keeps the length and order of the id list and callers must test each node.
    const auto offered = model->getGuagualeJiangciNodes();
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0]->id, 3);
    EXPECT_FALSE(offered[1]);
    EXPECT_EQ(offered[2]->id, 1);
    EXPECT_TRUE(model->getGuagualeRewardNodes().empty());

    // A new slot list replaces the slots.
    msg::VossaS2CProto flipped;
    msg::HuodongdetailS2C next;
    next.choukaData = R"([{"cid":7,"xid":101}])";
    flipped.huodongdetail = next;
    reply(flipped);
    ASSERT_EQ(model->getHuodongChoukaDataArray().size(), 1u);
    EXPECT_EQ(model->getChoukaDataByIndex(1)->cid, 7);
}

TEST_F(EventModelsTest, AClaimWindowOpensFromItsBeginMinuteThroughItsEndMinute) {
    const auto window = HuoDongModel::parseWindow("12:00~14:00");
    struct Case {
        int h;
        int m;
        std::int32_t code;
    };
    // Whole minutes are compared with both ends included: 14:00 is still open, 14:01 is over, and
    // 11:59 has not begun.
    for (const Case c : {Case{12, 0, 0}, Case{14, 0, 0}, Case{11, 59, JudgeResult::CD_NotBegin},
                         Case{14, 1, JudgeResult::CD_AreadyEnd}})
        EXPECT_EQ(HuoDongModel::windowTest(window, c.h, c.m).code, c.code) << c.h << ":" << c.m;
    // Across midnight: never open.
    const auto night = HuoDongModel::parseWindow("22:00~01:00");
    // A window whose end is earlier than its begin can't hold any time. 22:30 is past the begin
    // but also past 01:00, and 00:30 is before the end but also before 22:00.
    for (const int h : {0, 1, 21, 22, 23}) EXPECT_FALSE(HuoDongModel::windowTest(night, h, 30).success) << h;
    // A wrong separator, missing minutes, a letter for the hour and an empty text each give no
    // window. The test of a missing window then answers "not begun", so a bad table row keeps the
    // claim closed.
    for (const char* broken : {"12:00-14:00", "12~14", "a:00~14:00", ""})
        EXPECT_FALSE(HuoDongModel::parseWindow(broken)) << broken;
    EXPECT_EQ(HuoDongModel::windowTest(std::nullopt, 12, 0).code, JudgeResult::CD_NotBegin);
}

TEST_F(EventModelsTest, TheClaimCheckReportsTheCountFirstThenTheClockInTheDevicesZone) {
    loadRows("const", {{{"id", "lingqu_time_noon"}, {"value", "0"}, {"desc", "12:00~14:00"}},
                       {{"id", "lingqu_time_afternoon"}, {"value", "0"}, {"desc", "18:00"}},
                       {{"id", "lingqu_limit_count"}, {"value", "1"}},
                       {{"id", "lingqu_tili_num"}, {"value", "50"}}});
    msg::VossaS2CProto r;
    msg::HuodongS2C record;
    record.linquNoonCount = 0;
    record.linquAfternoonCount = 0;
    r.huodong = record;
    // At 14:00:59 the noon claim is still open, because the seconds of the end minute don't count.
    // A minute later, at 14:01:00, it has ended.
    clockAt(static_cast<double>(rt::LocalTime::timeOfDayOn(kSomeDay, 14, 0, 59)));
    initReply(r);
    stamina->onGameInitComplete();
    EXPECT_EQ(stamina->noonBegainTime, "12:00");
    EXPECT_EQ(stamina->noonEndTime, "14:00");
    EXPECT_EQ(stamina->lingquNum, 50);
    EXPECT_TRUE(stamina->couldLingqu(1).success);
    EXPECT_EQ(stamina->couldLingqu(2).desc.value_or(""), "尚未开始") << "a malformed window never opens";
    clockAt(static_cast<double>(rt::LocalTime::timeOfDayOn(kSomeDay, 14, 1, 0)));
    EXPECT_EQ(stamina->couldLingqu(1).desc.value_or(""), "已经结束");
    clockAt(static_cast<double>(rt::LocalTime::timeOfDayOn(kSomeDay, 11, 59, 59)));
    EXPECT_EQ(stamina->couldLingqu(1).desc.value_or(""), "尚未开始");
    rt::LocalTime::setTimeZone("UTC");
    EXPECT_EQ(stamina->couldLingqu(1).desc.value_or(""), "尚未开始") << "the device's zone moves the window";
    rt::LocalTime::setTimeZone("Asia/Shanghai");

    msg::VossaS2CProto claimed;
    msg::HuodongS2C used;
    used.linquNoonCount = 1;
    claimed.huodong = used;
    reply(claimed);
    // One claim used reaches the limit of one. The hours lie before, inside and after the window,
    // and all three report the claim as taken, so the count is tested before the clock.
    for (const int h : {11, 13, 15}) {
        clockAt(static_cast<double>(rt::LocalTime::timeOfDayOn(kSomeDay, h, 0, 0)));
        EXPECT_EQ(stamina->couldLingqu(1).desc.value_or(""), "已经领取") << h;
    }
}

TEST_F(EventModelsTest, WorshipOpensOnANewLocalDay) {
    msg::VossaS2CProto r;
    msg::HuodongS2C record;
    record.canbaiTime = proto::UInt64::fromValue(0);
    r.huodong = record;
    // Gives a wall-clock time some days after kSomeDay. The result serves both as the clock and as
    // the stored worship time, so the two share one unit and can be compared.
    const auto at = [](int days, int h, int m) {
        return static_cast<double>(rt::LocalTime::timeOfDayOn(kSomeDay + days * 86400000LL, h, m, 0));
    };
    clockAt(at(0, 23, 59));
    initReply(r);
    stamina->onGameInitComplete();
    EXPECT_TRUE(stamina->couldCanbai()) << "never worshipped";
    msg::VossaS2CProto done;
    msg::HuodongS2C worshipped;
    worshipped.canbaiTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(at(0, 23, 59)));
    done.huodong = worshipped;
    reply(done);
    EXPECT_FALSE(stamina->couldCanbai());
    // Only one minute after the worship at 23:59, yet it is open again: the calendar day decides,
    // not 24 hours gone by.
    clockAt(at(1, 0, 0));
    EXPECT_TRUE(stamina->couldCanbai()) << "midnight";
}

TEST_F(EventModelsTest, AChestsBundleHoldsItsOneRewardAndTheRecordKeepsTheLastChest) {
    struct Case {
        const char* type;
        std::int32_t item, itemNum, skill, pet;
    };
    // The same id 7 is sent with each type and must land only in the field of that type. "card"
    // has no place among the fields checked, so all of them stay zero.
    for (const Case c : {Case{"item", 7, 1, 0, 0}, Case{"skill", 0, 0, 7, 0}, Case{"pet", 0, 0, 0, 7},
                         Case{"card", 0, 0, 0, 0}}) {
        gamevo::BonusVO record;
        msg::BonusS2C part;
        part.rewardType = c.type;
        part.rewardXid = 7;
        record.setMessageData(part);
        const auto pack = models::BonusModel::convertBonusVoToRewardPack(record);
        pack->fillMissingItemFields();
        const auto items = pack->itemIdsWithCounts();
        // An empty item list reads as id 0 and count 0, so the skill, pet and card cases can share
        // the checks of the item case.
        EXPECT_EQ(items.empty() ? 0 : items.front().first, c.item) << c.type;
        EXPECT_EQ(items.empty() ? 0 : items.front().second, c.itemNum) << c.type;
        EXPECT_EQ(pack->bouns_skill_id, c.skill) << c.type;
        EXPECT_EQ(pack->bouns_pet_id, c.pet) << c.type;
        EXPECT_EQ(pack->bonus_money, 0) << c.type;
    }
    models::BonusModel bonus;
    msg::VossaS2CProto chest;
    msg::BonusS2C part;
    part.rewardType = "skill";
    part.rewardXid = 3;
    chest.bonus = part;
    reply(chest);
    // This reply carries no bonus part. The record must still hold the skill chest from the reply
    // before, as a reply without the part doesn't clear it.
    reply(msg::VossaS2CProto{});
    EXPECT_EQ(bonus.getBonusVo()->rewardType().value_or(""), "skill");
    EXPECT_EQ(bonus.getBonusVo()->rewardXid(), 3);
    bonus.destory();
}

}  // namespace
