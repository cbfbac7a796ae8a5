/*
 * Checks how the boss request and reply parts are encoded, decoded and named. requests() and
 * replies() pair a filled C++ struct with the same message in protobuf text form, and the protoc,
 * envelope and corpus tests draw on those lists. The naming and builder tests make their own small
 * messages and carry no protoc guard. A changed sample value has to be changed in the struct and
 * in its text alike.
 */
#include <gtest/gtest.h>

#include "messages/BossMessages.h"
#include "messages/PartCheck.h"

namespace {

using parttest::hex;
using parttest::part;
using Request = parttest::PartCase;
using Reply = parttest::PartCase;

// The unnamed namespace gives this function internal linkage, so the card, copy and equip tests
// can define their own requests() and replies() without a clash at link time.
std::vector<Request> requests() {
    using E = msg::VossaC2SProto;
    // The text form uses the wire names, which are camelCase in this request. The id list travels
    // as one JSON string, not as a repeated field.
    return {
        part("boss", &E::boss, msg::BossC2S{.xid = 3, .guwuType = 2, .xidList = "[1,2,3,4]"},
             R"pb(xid: 3 guwuType: 2 xidList: "[1,2,3,4]")pb"),
    };
}

std::vector<Reply> replies() {
    using E = msg::VossaS2CProto;
    // Several values would expose a wrong type: 4294967296 is 2^32 and becomes 0 in 32 bits, and
    // 0.30000000000000004 needs its 17 digits to name the same double. has_lingqu_jiangli is set
    // to 0, so it still has to be written. The raw strings keep their backslashes, which the text
    // format reads as escaped quotes.
    return {
        part("bosstiaozhans", &E::bosstiaozhans,
             msg::BosstiaozhanS2C{.teshuCards = "[1,2,3,4,5,6]",
                                  .tiaozhanLenque = proto::UInt64::fromValue(1735200060000),
                                  .curBossXueliang = -500,
                                  .curAtkCount = 14,
                                  .curRank = 3,
                                  .guwuMoneyLengque = proto::UInt64::fromValue(4294967296),
                                  .guwuMoneyCost = 20000,
                                  .guwuCashCost = 20,
                                  .hurtBuff = 0.30000000000000004,
                                  .xid = 2,
                                  .playerHurts = "{}",
                                  .rankJiangliId = 4,
                                  .lastRank3 = R"(["甲","乙","丙"])",
                                  .lastKill = "丁",
                                  .curUserAtkXueliang = 2147483647,
                                  .hasLingquJiangli = 0,
                                  .lastUserRank = 17,
                                  .monsterId = 90002},
             R"pb(teshu_cards: "[1,2,3,4,5,6]"
                  tiaozhan_lenque: 1735200060000
                  cur_boss_xueliang: -500
                  cur_atk_count: 14
                  cur_rank: 3
                  guwu_money_lengque: 4294967296
                  guwu_money_cost: 20000
                  guwu_cash_cost: 20
                  hurt_buff: 0.30000000000000004
                  xid: 2
                  player_hurts: "{}"
                  rank_jiangli_id: 4
                  last_rank3: "[\"甲\",\"乙\",\"丙\"]"
                  last_kill: "丁"
                  cur_user_atk_xueliang: 2147483647
                  has_lingqu_jiangli: 0
                  last_user_rank: 17
                  monster_id: 90002)pb"),
        part("bosspaimingpersions", &E::bosspaimingpersions,
             msg::BosspaimingpersionS2C{.uid = 100201,
                                        .userName = "伤害王",
                                        .userLevel = 70,
                                        .userRank = 1,
                                        .kapais = "[null,10305,10101]",
                                        .atkXueliang = 987654},
             R"pb(uid: 100201
                  user_name: "伤害王"
                  user_level: 70
                  user_rank: 1
                  kapais: "[null,10305,10101]"
                  atk_xueliang: 987654)pb"),
    };
}

TEST(BossMessages, EveryFieldMatchesProtoc) {
    SKIP_WITHOUT_PROTOC();
    for (const auto& c : requests()) parttest::expectSameAsProtoc(c);
    for (const auto& c : replies()) parttest::expectSameAsProtoc(c);
}

TEST(BossMessages, PartsRideOnTheirEnvelopeFields) {
    SKIP_WITHOUT_PROTOC();
    parttest::expectEnvelopeSameAsProtoc(requests());
    parttest::expectEnvelopeSameAsProtoc(replies());
}

TEST(BossMessages, DecodingErrorsNameTheClassField) {
    // The entries name types, not samples, so the lists above do not feed this check; a new boss
    // message needs its own entry here.
    parttest::expectEveryFieldRefusedTwice({
        parttest::entry<msg::BossC2S>(),
        parttest::entry<msg::BosstiaozhanS2C>(),
        parttest::entry<msg::BosspaimingpersionS2C>(),
    });
}

TEST(BossMessages, NamesThatBreakThePattern) {
    // The two cooldown ends are spelt differently.
    parttest::expectNamed(
        {&msg::BosstiaozhanS2C::table, "BosstiaozhanS2C", 2, "tiaozhan_lenque", "tiaozhanLenque"});
    parttest::expectNamed(
        {&msg::BosstiaozhanS2C::table, "BosstiaozhanS2C", 6, "guwu_money_lengque", "guwuMoneyLengque"});
    // The wire name itself starts with has_, so the presence test used below doubles the word:
    // hasHasLingquJiangli().
    parttest::expectNamed(
        {&msg::BosstiaozhanS2C::table, "BosstiaozhanS2C", 16, "has_lingqu_jiangli", "hasLingquJiangli"});
    parttest::expectNamed({&msg::BosstiaozhanS2C::table, "BosstiaozhanS2C", 13, "last_rank3", "lastRank3"});
    parttest::expectNamed(
        {&msg::BosspaimingpersionS2C::table, "BosspaimingpersionS2C", 6, "atk_xueliang", "atkXueliang"});

    msg::BosstiaozhanS2C boss;
    // Presence is separate from value: a default UInt64 still counts as set. With && here and ||
    // after the clears, one missing or one leftover field is enough to fail.
    boss.tiaozhanLenque = proto::UInt64{};
    boss.guwuMoneyLengque = proto::UInt64{};
    boss.lastRank3 = "[]";
    boss.hasLingquJiangli = 1;
    EXPECT_TRUE(boss.hasTiaozhanLenque() && boss.hasGuwuMoneyLengque() && boss.hasLastRank3() &&
                boss.hasHasLingquJiangli());
    boss.clearTiaozhanLenque();
    boss.clearGuwuMoneyLengque();
    boss.clearLastRank3();
    boss.clearHasLingquJiangli();
    EXPECT_FALSE(boss.hasTiaozhanLenque() || boss.hasGuwuMoneyLengque() || boss.hasLastRank3() ||
                 boss.hasHasLingquJiangli());
}

TEST(BossMessages, RequestPartsAsBuildersFillThem) {
    struct Case {
        const char* what;
        proto::Bytes got;
        proto::Bytes want;
    };
    // Unset fields produce no bytes. A tag is the field number times 8 plus the wire type: xidList
    // is field 3 of type 2, so 3 * 8 + 2 = 0x1a, then length 5 and the characters.
    const Case cases[] = {
        {"the boss list alone",
         proto::encode(msg::BossC2S{.xidList = "[1,2]"}),
         {0x1a, 0x05, '[', '1', ',', '2', ']'}},
        {"a cash boost", proto::encode(msg::BossC2S{.xid = 3, .guwuType = 1}), {0x08, 0x03, 0x10, 0x01}},
        {"a fight names the boss alone", proto::encode(msg::BossC2S{.xid = 3}), {0x08, 0x03}},
    };
    for (const auto& c : cases) EXPECT_EQ(hex(c.got), hex(c.want)) << c.what;
}

TEST(BossMessages, SampleReplyInTheFuzzCorpus) {
    // The expected envelope is built from replies(), so an edit there calls for a matching
    // boss_reply sample.
    parttest::expectCorpusSample("boss_reply", parttest::replyEnvelopeOf(replies()));
}

}  // namespace
