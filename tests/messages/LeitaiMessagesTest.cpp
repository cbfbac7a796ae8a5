/*
 * Checks the arena and plunder messages against protoc, against hand-written bytes and against a
 * stored reply sample. The rows built by requests() and replies() hold the struct, its text form
 * and its envelope field, and they drive both the message comparison and the envelope comparison.
 * The reply rows also define the expected corpus sample, so editing them means updating that
 * sample.
 */
#include <gtest/gtest.h>

#include "messages/LeitaiMessages.h"
#include "messages/PartCheck.h"

namespace {

using parttest::hex;
using parttest::part;
using Request = parttest::PartCase;
using Reply = parttest::PartCase;

// Builds a new vector on every call. Request and Reply are aliases of one type, so the compiler
// will not notice a row placed in the wrong function.
std::vector<Request> requests() {
    using E = msg::VossaC2SProto;
    // The first row encodes to 08 E8 8E 06 10 33 18 00: 100200 splits into the seven-bit groups
    // 104, 14 and 6, lowest first, then come rank 51 and the zero useCash. The userId of -77 in
    // the second row is sign-extended to a ten-byte varint.
    return {
        part("leitai", &E::leitai, msg::LeitaiC2S{.userId = 100200, .rank = 51, .useCash = 0},
             R"pb(userId: 100200 rank: 51 useCash: 0)pb"),
        part("rob", &E::rob, msg::RobC2S{.userId = -77, .itemId = 40031, .userType = 2},
             R"pb(userId: -77 itemId: 40031 userType: 2)pb"),
    };
}

std::vector<Reply> replies() {
    using E = msg::VossaS2CProto;
    // The kapais values are raw strings in C++, so their quotes stand bare, but the text form
    // needs \" because protoc unescapes it. Both times exceed 32 bits and therefore go through
    // UInt64.
    return {
        part("leitai", &E::leitai,
             msg::LeitaiS2C{.lenqueTime = proto::UInt64::fromValue(1735200000999),
                            .fafangTime = proto::UInt64::fromValue(1735286400000),
                            .myRank = 51,
                            .tiaozhanCount = 12,
                            .lastRank = 100,
                            .baoxiangStatus = 0},
             R"pb(lenque_time: 1735200000999
                  fafang_time: 1735286400000
                  my_rank: 51
                  tiaozhan_count: 12
                  last_rank: 100
                  baoxiang_status: 0)pb"),
        part("leitaipersions", &E::leitaipersions,
             msg::LeitaipersionS2C{.uid = 100203,
                                   .userName = "对手",
                                   .userLevel = 48,
                                   .userRank = 7,
                                   .kapais = R"({"1":10305})"},
             R"pb(uid: 100203 user_name: "对手" user_level: 48 user_rank: 7 kapais: "{\"1\":10305}")pb"),
        part("lueduopersions", &E::lueduopersions,
             msg::LueduopersionS2C{.uid = -5,
                                   .userName = "机器人",
                                   .userLevel = 30,
                                   .userRank = 0,
                                   .kapais = R"({"1":90001,"2":90002})",
                                   .proReward = 0.725,
                                   .personType = 2},
             R"pb(uid: -5
                  user_name: "机器人"
                  user_level: 30
                  user_rank: 0
                  kapais: "{\"1\":90001,\"2\":90002}"
                  pro_reward: 0.725
                  person_type: 2)pb"),
    };
}

TEST(LeitaiMessages, EveryFieldMatchesProtoc) {
    SKIP_WITHOUT_PROTOC();
    for (const auto& c : requests()) parttest::expectSameAsProtoc(c);
    for (const auto& c : replies()) parttest::expectSameAsProtoc(c);
}

TEST(LeitaiMessages, PartsRideOnTheirEnvelopeFields) {
    SKIP_WITHOUT_PROTOC();
    // Requests and replies are passed separately because they belong to different envelope types,
    // VossaC2SProto and VossaS2CProto.
    parttest::expectEnvelopeSameAsProtoc(requests());
    parttest::expectEnvelopeSameAsProtoc(replies());
}

TEST(LeitaiMessages, DecodingErrorsNameTheClassField) {
    // The list is kept by hand and names the five message types used in the rows above; a new type
    // needs its own entry to be covered.
    parttest::expectEveryFieldRefusedTwice({
        parttest::entry<msg::LeitaiC2S>(),
        parttest::entry<msg::RobC2S>(),
        parttest::entry<msg::LeitaiS2C>(),
        parttest::entry<msg::LeitaipersionS2C>(),
        parttest::entry<msg::LueduopersionS2C>(),
    });
}

TEST(LeitaiMessages, NamesThatBreakThePattern) {
    parttest::expectNamed({&msg::LeitaiS2C::table, "LeitaiS2C", 1, "lenque_time", "lenqueTime"});
    parttest::expectNamed({&msg::LeitaipersionS2C::table, "LeitaipersionS2C", 4, "user_rank", "userRank"});
    parttest::expectNamed({&msg::LueduopersionS2C::table, "LueduopersionS2C", 6, "pro_reward", "proReward"});
    parttest::expectNamed(
        {&msg::LueduopersionS2C::table, "LueduopersionS2C", 7, "person_type", "personType"});

    msg::LeitaiS2C arena;
    // Assigning a default UInt64 still counts as setting the field: presence is tracked apart from
    // the value, and only the clear call removes it.
    arena.lenqueTime = proto::UInt64{};
    EXPECT_TRUE(arena.hasLenqueTime());
    arena.clearLenqueTime();
    EXPECT_FALSE(arena.hasLenqueTime());

    msg::VossaS2CProto reply;
    // Despite the plural names these are single optional parts, not lists. An emplace() without
    // arguments makes an empty part, which already counts as present.
    reply.leitaipersions.emplace();
    reply.lueduopersions.emplace();
    EXPECT_TRUE(reply.leitaipersions && reply.lueduopersions);
}

TEST(LeitaiMessages, RequestPartsAsBuildersFillThem) {
    struct Case {
        const char* what;
        proto::Bytes got;
        proto::Bytes want;
    };
    // The tags 0x08, 0x10 and 0x18 are fields 1, 2 and 3 as varints. In the first case the closing
    // 0x18 0x00 is the point: a useCash set to 0 is written out, not left off.
    const Case cases[] = {
        {"a challenge without cash still writes useCash 0",
         proto::encode(msg::LeitaiC2S{.userId = 5, .rank = 7, .useCash = 0}),
         {0x08, 0x05, 0x10, 0x07, 0x18, 0x00}},
        {"a plunder of a robot",
         proto::encode(msg::RobC2S{.userId = 9, .itemId = 1, .userType = 2}),
         {0x08, 0x09, 0x10, 0x01, 0x18, 0x02}},
    };
    // Comparing hex strings makes a mismatch readable, and EXPECT lets the remaining cases run
    // after a failure.
    for (const auto& c : cases) EXPECT_EQ(hex(c.got), hex(c.want)) << c.what;
}

TEST(LeitaiMessages, SampleReplyInTheFuzzCorpus) {
    parttest::expectCorpusSample("leitai_reply", parttest::replyEnvelopeOf(replies()));
}

}  // namespace
