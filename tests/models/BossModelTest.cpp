// The world-boss model: its time windows to the millisecond, the checks in
// their order, the special heroines and their bonus, the ranking rows, and
// the replies it answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardFixture.h"
#include "core/CoreSwitchEvent.h"
#include "gamevo/BosspaimingpersionVO.h"
#include "gamevo/BosstiaozhanVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "models/BossModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/support/FakeExchange.h"
#include "runtime/LocalTime.h"
#include "runtime/Runtime.h"
#include "xmldata/tables/CardTables.h"

namespace {

using models::BossModel;
using models::JudgeResult;

// A fixed moment in milliseconds since the epoch. Times of day are laid on its day, so no test
// depends on the real clock.
constexpr std::int64_t kSomeDay = 1700000000000;

// Builds on the card fixture because the heroine bonus depends on the player's line-up. Tests set
// the clock with at, store a boss with record and then ask the model.
class BossModelTest : public models::test::CardFixture {
protected:
    // The time zone comes first because the boss windows are local times of day. Tables and
    // line-up must be in place before the model gets onGameInitComplete.
    void SetUp() override {
        rt::LocalTime::setTimeZone("Asia/Shanghai");
        runtime = std::make_unique<rt::Runtime>();
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        CardFixture::SetUp();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        // Loading replaces the rows that CardFixture put in, so yuanbaoshuItemId is given again
        // along with the boss constants.
        loadRows("const", {{{"id", "yuanbaoshuItemId"}, {"value", "8"}},
                           {{"id", "boss_jiacheng_shangxian"}, {"value", "0.5"}},
                           {{"id", "boss_money"}, {"value", "5000"}},
                           {{"id", "boss_cash"}, {"value", "20"}},
                           {{"id", "shanghai_xishu_1"}, {"value", "0.1"}},
                           {{"id", "shanghai_xishu_2"}, {"value", "0.2"}},
                           {{"id", "shanghai_xishu_3"}, {"value", "0.3"}}});
        // Windows 1 and 3 overlap from 12:15 to 12:30, which tests the choice between two open
        // ones. Row 2 ends earlier in the day than it starts, and row 3 gives its start without
        // seconds.
        loadRows("boss", {{{"id", "1"}, {"start_time", "12:00:00"}, {"end_time", "12:30:00"}},
                          {{"id", "2"}, {"start_time", "23:00:00"}, {"end_time", "01:00:00"}},
                          {{"id", "3"}, {"start_time", "12:15"}, {"end_time", "13:00:00"}}});
        // Rows 5 and 6 list back cards the player does not hold, so they are never deployed. Row 7
        // has a back list that cannot be read, which ends the reading of a heroine list that names
        // it.
        loadRows("teshumeiren", {{{"id", "1"}, {"card_id", "101"}, {"card_id_back", "[101,102]"}},
                                 {{"id", "2"}, {"card_id", "201"}, {"card_id_back", "[201]"}},
                                 {{"id", "3"}, {"card_id", "301"}, {"card_id_back", "[301]"}},
                                 {{"id", "4"}, {"card_id", "501"}, {"card_id_back", "[501]"}},
                                 {{"id", "5"}, {"card_id", "101"}, {"card_id_back", "[999]"}},
                                 {{"id", "6"}, {"card_id", "101"}, {"card_id_back", "[998]"}},
                                 {{"id", "7"}, {"card_id", "101"}, {"card_id_back", "not json"}}});
        // Cards 1 (kind 102: heroine 1 through its back list), 3 (201), 4 (301), 5 (501).
        enter({card(1, 102, 1), card(3, 201, 1), card(4, 301, 1), card(5, 501, 1)},
              R"({"1":"1","3":"2","5":"3"})", {}, {}, 10);
        model.onGameInitComplete();
        // At 12:10 only window 1 is open, so a test that leaves the clock alone is inside the
        // window of boss 1 and outside the others.
        at(12, 10, 0);
    }
    // The model goes first, while the signals and shared models it uses still exist. The time zone
    // is put back last, since it would otherwise stay changed for other tests.
    void TearDown() override {
        model.destory();
        net::Communication::reset();
        exchanges.reset();
        CardFixture::TearDown();
        global::UrlConfig::reset();
        runtime.reset();
        rt::LocalTime::restoreTimeZone();
    }
    // Sets the server clock, the one the model's time checks go by.
    void at(int h, int m, int s, int ms = 0) {
        clockAt(static_cast<double>(rt::LocalTime::timeOfDayOn(kSomeDay, h, m, s, ms)));
    }
    // The boss passes through a reply and is then looked up by its xid. A second call with the
    // same xid fills the object already held, so a test can keep one pointer and change the boss
    // beneath it.
    std::shared_ptr<gamevo::BosstiaozhanVO> record(msg::BosstiaozhanS2C part) {
        msg::VossaS2CProto r;
        r.bosstiaozhans = std::vector<msg::BosstiaozhanS2C>{part};
        reply(r);
        return model.getBossVoByXid(part.xid.value());
    }
    // Health of 100 and no cooldowns: a boss that can be fought whenever its window is open.
    static msg::BosstiaozhanS2C alive(std::int32_t xid) {
        msg::BosstiaozhanS2C b;
        b.xid = xid;
        b.curBossXueliang = 100;
        return b;
    }
    static msg::BosspaimingpersionS2C person(std::int32_t uid, std::string kapais) {
        msg::BosspaimingpersionS2C p;
        p.uid = uid;
        p.userName = "玩家" + std::to_string(uid);
        p.kapais = std::move(kapais);
        return p;
    }
    double now() const { return clock->serverTime(); }

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    BossModel model;
};

// Both ends belong to the window: 12:30:00.000 is still open and one millisecond later is too
// late. The start is checked before the end, so boss 2, from 23:00 to 01:00, is early at 12:00
// although 01:00 has passed. At 23:30 it is late, because its end is taken on the same day.
TEST_F(BossModelTest, TheChallengeWindowHoldsBothEndsToTheMillisecondAndNeverWrapsMidnight) {
    auto boss1 = record(alive(1));
    auto boss2 = record(alive(2));
    struct Case {
        int h, m, s, ms;
        std::int32_t code1, code2;
    };
    const std::int32_t ok = 0, early = JudgeResult::CD_Time_Nonarrival, late = JudgeResult::CD_Time_Out;
    for (const Case c :
         {Case{11, 59, 59, 999, early, early}, Case{12, 0, 0, 0, ok, early}, Case{12, 30, 0, 0, ok, early},
          Case{12, 30, 0, 1, late, early}, Case{23, 30, 0, 0, late, late}, Case{0, 30, 0, 0, early, early}}) {
        at(c.h, c.m, c.s, c.ms);
        const auto r1 = model.couldTiaozhanBoss(*boss1);
        const auto r2 = model.couldTiaozhanBoss(*boss2);
        // A success is mapped to 0 here, so one column of codes can hold both the outcome and the
        // reason for a refusal.
        EXPECT_EQ(r1.success ? ok : r1.code, c.code1) << c.h << ":" << c.m << ":" << c.s << "." << c.ms;
        EXPECT_EQ(r2.success ? ok : r2.code, c.code2) << c.h << ":" << c.m;
        // Boss 1 is alive and has no cooldown, so the plain window check must agree with the full
        // check at each time.
        EXPECT_EQ(model.isInTiaozanTime(1), c.code1 == ok);
        if (!r1.success) {
            EXPECT_EQ(*r1.desc, c.code1 == early ? "挑战时间还没开始" : "挑战时间已经过去");
        }
    }
    // Two open windows: the first row in table order; none open: -1.
    at(12, 20, 0);
    // At 12:20 bosses 1 and 3 are both open and the first row wins; at 12:45 the window of boss 1
    // is over and 3 is left.
    EXPECT_EQ(model.getSuitableBossXid(), 1);
    at(12, 45, 0);
    EXPECT_EQ(model.getSuitableBossXid(), 3);
    at(14, 0, 0);
    EXPECT_EQ(model.getSuitableBossXid(), -1);
}

// Health is zero at first, so the refusal is for a dead boss although the window is open. With
// health back at 5, only the cooldown can still refuse.
TEST_F(BossModelTest, AChallengeIsRefusedForADeadBossAndARunningCooldownOnly) {
    auto part = alive(1);
    part.curBossXueliang = 0;
    auto boss = record(part);
    EXPECT_EQ(model.couldTiaozhanBoss(*boss).code, JudgeResult::CD_BossDie);
    EXPECT_EQ(*model.couldTiaozhanBoss(*boss).desc, "boss已经死亡");
    part.curBossXueliang = 5;
    part.tiaozhanLenque = proto::UInt64::fromValue(static_cast<std::uint64_t>(now()));
    record(part);
    EXPECT_TRUE(model.couldTiaozhanBoss(*boss).success) << "a cooldown ending now is over";
    // One millisecond beyond now is enough to refuse. This refusal has a code but no text, so a
    // caller must not read desc without checking it.
    part.tiaozhanLenque = proto::UInt64::fromValue(static_cast<std::uint64_t>(now()) + 1);
    record(part);
    const auto cooling = model.couldTiaozhanBoss(*boss);
    EXPECT_EQ(cooling.code, JudgeResult::CD_CoolDown);
    EXPECT_FALSE(cooling.desc.has_value());
}

// Paying with money and paying with cash share the window, health and cap checks. The cooldown
// belongs to money alone, and each has its own price and its own code when funds are short.
TEST_F(BossModelTest, BoostsCheckTheWindowTheCapTheMoneyCooldownAndThePrices) {
    // Dev constants: cap 0.5, money price 5000, cash price 20.
    auto boss = record(alive(1));
    auto& vo = *user->userVo;
    struct Case {
        const char* detail;
        double hurtBuff;
        double moneyCooldownAfterNow;
        double money, cash;
        std::int32_t moneyCode, cashCode;
        const char* moneyText;
    };
    const std::int32_t ok = 0;
    // A buff of 0.4995 is within 0.001 of the cap of 0.5 and counts as full, while 0.498 is 0.002
    // away and may still grow. Exactly 5000 money or 20 cash is enough; one less is refused.
    for (const Case c : {
             Case{"ready", 0.1, 0, 5000, 20, ok, ok, ""},
             Case{"within a thousandth of the cap", 0.4995, 0, 5000, 20, JudgeResult::CD_OtherHanlder,
                  JudgeResult::CD_OtherHanlder, "鼓舞Buff已经加满"},
             Case{"just below", 0.498, 0, 5000, 20, ok, ok, ""},
             Case{"money cooling, cash has no cooldown", 0, 1000, 5000, 20, JudgeResult::CD_CoolDown, ok,
                  "铜币鼓舞冷却"},
             Case{"short of both", 0, 0, 4999, 19, JudgeResult::CD_UserMoneyNotEnough,
                  JudgeResult::CD_CashNotEnough, "铜币不足"},
         }) {
        auto part = alive(1);
        part.hurtBuff = c.hurtBuff;
        // The time is given relative to the server clock: 0 means the cooldown ends now and no
        // longer holds, 1000 leaves a second to run.
        part.guwuMoneyLengque =
            proto::UInt64::fromValue(static_cast<std::uint64_t>(now() + c.moneyCooldownAfterNow));
        record(part);
        vo.setUserMoney(c.money);
        vo.setUserCash(c.cash);
        const auto money = model.couldGuwuUseMoney(*boss);
        const auto cash = model.couldGuwuUseCash(*boss);
        EXPECT_EQ(money.success ? ok : money.code, c.moneyCode) << c.detail;
        EXPECT_EQ(cash.success ? ok : cash.code, c.cashCode) << c.detail;
        if (!money.success) {
            EXPECT_EQ(*money.desc, c.moneyText) << c.detail;
        }
    }
    // Outside the window, or the boss dead: the fight is over.
    at(13, 0, 0);
    EXPECT_EQ(*model.couldGuwuUseCash(*boss).desc, "本次挑战结束，不用鼓舞");
    at(12, 10, 0);
    auto dead = alive(1);
    dead.curBossXueliang = 0;
    record(dead);
    EXPECT_EQ(*model.couldGuwuUseMoney(*boss).desc, "本次挑战结束，不用鼓舞");
}

// The result depends on the pair: 1 with rank 0 and 0 with rank 3 pass, 0 with rank 0 finds no
// reward, and 1 with rank 4 has been claimed already.
TEST_F(BossModelTest, TheClaimReadsTheTwoFields) {
    struct Case {
        std::int32_t claimed, rank;
        const char* text;
    };
    for (const Case c : {Case{1, 0, nullptr}, Case{0, 3, nullptr}, Case{0, 0, "挑战没有奖励"},
                         Case{1, 4, "挑战奖励已经领取"}}) {
        auto part = alive(1);
        part.hasLingquJiangli = c.claimed;
        part.lastUserRank = c.rank;
        const auto result = model.couldLinquJiangli(*record(part));
        EXPECT_EQ(result.success, c.text == nullptr) << c.claimed << " " << c.rank;
        if (c.text) {
            EXPECT_EQ(*result.desc, c.text);
        }
    }
}

// The number of states shows where reading stopped: 99 has no row, so heroine 4 behind it is not
// looked at, and 7 stops the list because of its unreadable back list. Three deployed heroines
// give 0.3 in a list of six and nothing in a list of five.
TEST_F(BossModelTest, HeroinesAreReadToTheFirstFaultAndGiveTheirBonusOnlyWithSix) {
    // Line-up kinds 102, 201, 501: heroine 1 (through its back list), 2 and 4 deployed.
    struct Case {
        const char* teshuCards;
        std::vector<bool> deployed;
        double bonus;
    };
    for (const Case& c : {
             Case{"[1,2,3,4,5,6]", {true, true, false, true, false, false}, 0.3},
             Case{"[1,2,3,4,5]", {true, true, false, true, false}, 0},
             Case{"[1,2,99,4]", {true, true}, 0},
             Case{"[1,7,2]", {true}, 0},
             Case{"not json", {}, 0},
         }) {
        auto part = alive(1);
        part.teshuCards = c.teshuCards;
        auto boss = record(part);
        std::vector<bool> deployed;
        for (const auto& state : model.getTeshuMeireStateArray(*boss)) {
            deployed.push_back(state.chuzhen);
            ASSERT_NE(state.node, nullptr);
        }
        EXPECT_EQ(deployed, c.deployed) << c.teshuCards;
        EXPECT_DOUBLE_EQ(model.calcTeshuMeirenBuff(*boss), c.bonus) << c.teshuCards;
    }
    // The shown card is the row's card_id, also when only a back card is deployed.
    auto part = alive(1);
    // Heroine 1 counts as deployed through card 102 on her back list, yet the node shown is 101.
    part.teshuCards = "[1]";
    EXPECT_EQ(model.getTeshuMeireStateArray(*record(part)).at(0).node->id, 101);
}

// Slots are ordered by number, whatever their order in the text: 2, 4, 9 give cards 11, 12, 13.
// With seven slots filled, 6 and 7 are dropped. Slots out of range and text that is not an object
// leave the row empty.
TEST_F(BossModelTest, RankingRowsTakeTheFirstFiveSlotsInOrder) {
    struct Case {
        const char* kapais;
        std::vector<std::int32_t> cards;
    };
    for (const Case& c : {Case{R"({"9": 13, "2": 11, "4": 12})", {11, 12, 13}},
                          Case{R"({"1":1,"2":2,"3":3,"4":4,"5":5,"6":6,"7":7})", {1, 2, 3, 4, 5}},
                          Case{R"({"16":4,"0":5})", {}}, Case{"[1,2]", {}}, Case{"{", {}}}) {
        models::BossRankPersionData row;
        auto vo = std::make_shared<gamevo::BosspaimingpersionVO>();
        vo->setKapais(std::string(c.kapais));
        row.setVo(vo);
        EXPECT_EQ(row.cardXidArray(), c.cards) << c.kapais;
    }
}

TEST_F(BossModelTest, ARankingReplyWithoutRowsIsAnEmptyRankingNotTheLastOne) {
    std::vector<std::vector<std::int32_t>> shown;
    int errorsSeen = 0;
    // User ids are copied out on each refresh, so later replies cannot alter what an earlier one
    // showed.
    model.rankRefresh_SN.add([&](const std::vector<std::shared_ptr<models::BossRankPersionData>>& rows) {
        std::vector<std::int32_t> ids;
        for (const auto& row : rows) ids.push_back(row->userId());
        shown.push_back(ids);
    });
    model.rankError_SN.add([&] { ++errorsSeen; });
    auto& hanlder = net::S2CHanlder::instance();
    // The reply is stored first and the code raised after it, as the model reads the stored rows
    // when the signal comes. No rows at all is passed as nullopt, which leaves the field unset.
    const auto answer = [&](std::int32_t code, std::optional<std::vector<msg::BosspaimingpersionS2C>> rows) {
        msg::VossaS2CProto r;
        r.bosspaimingpersions = std::move(rows);
        reply(r);
        hanlder.Opt_Message_SN.dispatch(BossModel::REQ_GetBossRankHandler, code);
    };
    model.getBossHurtRank(1);
    ASSERT_EQ(exchanges->size(), 1u);
    EXPECT_EQ(exchanges->request(0).req, BossModel::REQ_GetBossRankHandler);
    EXPECT_EQ(exchanges->request(0).boss->xid.value(), 1);
    answer(1, std::vector<msg::BosspaimingpersionS2C>{person(7, "{}"), person(5, "{}")});
    model.getBossHurtRank(2);
    answer(1, std::nullopt);  // boss 2 has no ranking: not boss 1's rows again
    model.getBossHurtRank(1);
    // Code 0 raises the error signal and no refresh, so four answers give three lists and one
    // error.
    answer(0, std::nullopt);
    model.getBossHurtRank(1);
    answer(1, std::vector<msg::BosspaimingpersionS2C>{person(7, "{}")});
    // Users 7 and 5 keep the order of the reply. The empty list in the middle is boss 2, and the
    // last list holds just the new row.
    EXPECT_EQ(shown, (std::vector<std::vector<std::int32_t>>{{7, 5}, {}, {7}}));
    EXPECT_EQ(errorsSeen, 1);
}

TEST_F(BossModelTest, AWonChallengeRaisesTheBossBattleAndTheCachedBossOutlivesTheModel) {
    std::vector<std::string> raised;
    lightmvc::Context::getInsance().coreDispatcher().addEventListener(
        core::CoreSwitchEvent::SwitchToBattle,
        [&](rt::Event& e) { raised.push_back(static_cast<core::CoreSwitchEvent&>(e).battleType); });
    auto& hanlder = net::S2CHanlder::instance();
    // A refused fight must not switch; the single "boss" below comes from code 1.
    hanlder.Opt_Message_SN.dispatch(BossModel::REQ_BattleBossHandler, -62);
    hanlder.Opt_Message_SN.dispatch(BossModel::REQ_BattleBossHandler, 1);
    EXPECT_EQ(raised, std::vector<std::string>{"boss"});
    // The cached xid is static, so it belongs to no single model. It is set back to 0 at the end
    // because it would otherwise carry over into other tests.
    BossModel::cacheXid = 3;
    model.destory();
    BossModel other;
    EXPECT_EQ(BossModel::cacheXid, 3);
    BossModel::cacheXid = 0;
}

}  // namespace
