/*
 * Checks three battle reply messages against protoc and against hand-written bytes. One function,
 * replies(), pairs each message object with the same content in protobuf text form, and the field,
 * envelope and corpus tests draw on it. The comparisons with protoc are skipped where that tool is
 * missing, while the tests of errors, names and 64-bit ids work without it.
 */
#include <gtest/gtest.h>

#include "messages/BattleMessages.h"
#include "messages/PartCheck.h"

namespace {

using parttest::part;
using Reply = parttest::PartCase;

proto::Int64 int64(std::int64_t v) {
    return proto::Int64::fromValue(v);
}

// A value changed in a message must be changed in the text beside it as well, since the two
// describe the same content.
std::vector<Reply> replies() {
    using E = msg::VossaS2CProto;
    // Zeros and empty strings are set on purpose and also appear in the text, because a field that
    // is set to 0 differs from one that is absent. The id 4294967297 is 2^32 + 1 and would shrink
    // to 1 in 32 bits; -9007199254740991 is -(2^53 - 1), at the edge of what a double counts
    // exactly. In debug the text form escapes once more: a backslash and quote in the value become
    // \\\" there.
    return {
        part("battle", &E::battle,
             msg::BattleS2C{.version = 7,
                            .gongjiNum = 2,
                            .fangyuNum = 3,
                            .gongjiName = "剑心",
                            .fangyuName = "魔女塔第8层",
                            .roundNum = 4,
                            .gongjiUserid = 100200,
                            .fangyuUserid = -1,
                            .winUserid = 100201},
             R"pb(version: 7
                  gongji_num: 2
                  fangyu_num: 3
                  gongji_name: "剑心"
                  fangyu_name: "魔女塔第8层"
                  round_num: 4
                  gongji_userid: 100200
                  fangyu_userid: -1
                  win_userid: 100201)pb"),
        part("battlekapais", &E::battlekapais,
             msg::BattlekapaiS2C{.id = int64(4294967297),
                                 .xid = 10305,
                                 .wuxing = 4,
                                 .baseXueliang = 12000,
                                 .baseGongji = 850,
                                 .baseFangyu = 410,
                                 .baseSudu = 95,
                                 .skills = R"([{"3004":5},{"0":1}])",
                                 .level = 60,
                                 .useHeadpic = 0,
                                 .headpic = "",
                                 .curXueliang = 11999,
                                 .curGongji = 900,
                                 .curFangyu = 400,
                                 .curSudu = 96,
                                 .kapaiType = 2},
             R"pb(id: 4294967297
                  xid: 10305
                  wuxing: 4
                  base_xueliang: 12000
                  base_gongji: 850
                  base_fangyu: 410
                  base_sudu: 95
                  skills: "[{\"3004\":5},{\"0\":1}]"
                  level: 60
                  use_headpic: 0
                  headpic: ""
                  cur_xueliang: 11999
                  cur_gongji: 900
                  cur_fangyu: 400
                  cur_sudu: 96
                  kapai_type: 2)pb"),
        part("roundresults", &E::roundresults,
             msg::RoundresultS2C{.id = 5,
                                 .card1Id = int64(4294967297),
                                 .card2Id = int64(-9007199254740991),
                                 .card1CurXueliang = 0,
                                 .card2CurXueling = -250,
                                 .card1Fire = "[0,3004,1]",
                                 .card2Fire = "[2]",
                                 .winId = int64(8589934595),
                                 .debug = R"(["{\"id\":1}","{\"id\":2}"])"},
             R"pb(id: 5
                  card1_id: 4294967297
                  card2_id: -9007199254740991
                  card1_cur_xueliang: 0
                  card2_cur_xueling: -250
                  card1_fire: "[0,3004,1]"
                  card2_fire: "[2]"
                  win_id: 8589934595
                  debug: "[\"{\\\"id\\\":1}\",\"{\\\"id\\\":2}\"]")pb"),
    };
}

TEST(BattleMessages, EveryFieldMatchesProtoc) {
    SKIP_WITHOUT_PROTOC();
    for (const auto& c : replies()) parttest::expectSameAsProtoc(c);
}

TEST(BattleMessages, PartsRideOnTheirEnvelopeFields) {
    SKIP_WITHOUT_PROTOC();
    parttest::expectEnvelopeSameAsProtoc(replies());
}

// The classes are listed by hand and not taken from replies(), so a message added there needs an
// entry here too.
TEST(BattleMessages, DecodingErrorsNameTheClassField) {
    parttest::expectEveryFieldRefusedTwice({
        parttest::entry<msg::BattleS2C>(),
        parttest::entry<msg::BattlekapaiS2C>(),
        parttest::entry<msg::RoundresultS2C>(),
    });
}

// Each entry ties a field number to its name in the schema and its member name. The two health
// fields are spelled differently, card1_cur_xueliang but card2_cur_xueling, and evening them out
// would break the match by name.
TEST(BattleMessages, NamesThatBreakThePattern) {
    parttest::expectNamed(
        {&msg::RoundresultS2C::table, "RoundresultS2C", 4, "card1_cur_xueliang", "card1CurXueliang"});
    parttest::expectNamed(
        {&msg::RoundresultS2C::table, "RoundresultS2C", 5, "card2_cur_xueling", "card2CurXueling"});
    parttest::expectNamed({&msg::RoundresultS2C::table, "RoundresultS2C", 2, "card1_id", "card1Id"});
    parttest::expectNamed({&msg::BattleS2C::table, "BattleS2C", 9, "win_userid", "winUserid"});
    parttest::expectNamed({&msg::BattlekapaiS2C::table, "BattlekapaiS2C", 16, "kapai_type", "kapaiType"});

    msg::RoundresultS2C round;
    // Zero is used because it is the default value: the field must count as present once assigned,
    // whatever the value, and as absent only after the clear.
    round.card2CurXueling = 0;
    round.card1Id = int64(3);
    EXPECT_TRUE(round.hasCard2CurXueling());
    EXPECT_TRUE(round.hasCard1Id());
    round.clearCard2CurXueling();
    round.clearCard1Id();
    EXPECT_FALSE(round.hasCard2CurXueling());
    EXPECT_FALSE(round.hasCard1Id());
}

// A fighter's id and the round's winner are 64-bit and reach the client's
// numbers whole.
TEST(BattleMessages, SixtyFourBitIdsDecodeWhole) {
    // The byte 0x08 is field 1 as a varint. Its five bytes carry seven bits each, lowest first: 1
    // from the first and 0x10 shifted by 28 from the last, so 1 + 2^32 = 4294967297.
    const auto fighter = proto::decode<msg::BattlekapaiS2C>(proto::Bytes{0x08, 0x81, 0x80, 0x80, 0x80, 0x10});
    ASSERT_TRUE(fighter.hasId());
    EXPECT_EQ(fighter.id->toNumber(), 4294967297.0);
    // The byte 0x40 is field 8 as a varint. Nine bytes of 0xff give 63 one bits and the final 0x01
    // the 64th, which is -1 as a signed number; a reader that stopped at 32 bits or took it as
    // unsigned would differ.
    const auto round = proto::decode<msg::RoundresultS2C>(
        proto::Bytes{0x40, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01});
    ASSERT_TRUE(round.hasWinId());
    EXPECT_EQ(round.winId->toNumber(), -1.0);
}

// The sample is checked against an envelope built from the same replies(), so a change of the
// values there concerns the stored sample as well.
TEST(BattleMessages, SampleReplyInTheFuzzCorpus) {
    parttest::expectCorpusSample("battle_reply", parttest::replyEnvelopeOf(replies()));
}

}  // namespace
