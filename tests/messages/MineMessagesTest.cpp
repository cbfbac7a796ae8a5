/*
 * Checks two request parts and four reply parts against protoc, against fixed names and bytes, and
 * against a stored sample. The case lists feed both protoc comparisons, and the reply list also
 * produces the corpus sample, so one edited value can affect several tests. The remaining tests
 * build their own small messages and need no protoc.
 */
#include <gtest/gtest.h>

#include "messages/MineMessages.h"
#include "messages/PartCheck.h"

namespace {

using parttest::hex;
using parttest::part;
using Request = parttest::PartCase;
using Reply = parttest::PartCase;

// As a varint, 217 passes the one-byte limit of 127: its low seven bits with the continuation bit
// give d9, and the rest gives 01.
std::vector<Request> requests() {
    using E = msg::VossaC2SProto;
    return {
        part("serverKuang", &E::serverKuang, msg::ServerKuangC2S{.type = 2, .kuangXid = 217},
             R"pb(type: 2 kuangXid: 217)pb"),
        part("userKuang", &E::userKuang, msg::UserKuangC2S{.infoId = 9}, R"pb(infoId: 9)pb"),
    };
}

std::vector<Reply> replies() {
    using E = msg::VossaS2CProto;
    // The millisecond times do not fit in 32 bits, so they go through UInt64::fromValue. Fields
    // set to 0, such as mainUserId and money, stand in the text as well, since protoc writes a
    // field that is named even when its value is 0.
    return {
        part("xitongkuangs", &E::xitongkuangs, msg::XitongkuangS2C{.xid = 217, .name = "", .userId = 100200},
             R"pb(xid: 217 name: "" user_id: 100200)pb"),
        part("xitongkuangperson", &E::xitongkuangperson,
             msg::XitongkuangpersonS2C{.mainUserName = "大哥",
                                       .mainUserId = 0,
                                       .occupiedTime = proto::UInt64::fromValue(1735190000000),
                                       .moneyTotalProduct = 1001,
                                       .uid = 100204,
                                       .userName = "矿主",
                                       .userLevel = 61,
                                       .kapais = R"({"3":10305})",
                                       .kuangId = 217},
             R"pb(main_user_name: "大哥"
                  main_user_id: 0
                  occupied_time: 1735190000000
                  money_total_product: 1001
                  uid: 100204
                  user_name: "矿主"
                  user_level: 61
                  kapais: "{\"3\":10305}"
                  kuang_id: 217)pb"),
        part("jinkuang", &E::jinkuang,
             msg::JinkuangS2C{.optLengqueTime = proto::UInt64::fromValue(0), .lastLeitaiRank = -1},
             R"pb(opt_lengque_time: 0 last_leitai_rank: -1)pb"),
        part("jinkuanglogs", &E::jinkuanglogs,
             msg::JinkuanglogS2C{.id = 9,
                                 .time = proto::UInt64::fromValue(1735200000000),
                                 .userName = "掠夺者",
                                 .type = 1,
                                 .money = 0,
                                 .lostMoney = 350},
             R"pb(id: 9 time: 1735200000000 user_name: "掠夺者" type: 1 money: 0 lost_money: 350)pb"),
    };
}

// Each part is compared on its own here, so a failure points at the part's encoding, decoding or
// text form and not at the envelope.
TEST(MineMessages, EveryFieldMatchesProtoc) {
    SKIP_WITHOUT_PROTOC();
    for (const auto& c : requests()) parttest::expectSameAsProtoc(c);
    for (const auto& c : replies()) parttest::expectSameAsProtoc(c);
}

// Here the parts are nested in a filled envelope, which adds the header, the envelope tags and the
// length prefixes to the comparison.
TEST(MineMessages, PartsRideOnTheirEnvelopeFields) {
    SKIP_WITHOUT_PROTOC();
    parttest::expectEnvelopeSameAsProtoc(requests());
    parttest::expectEnvelopeSameAsProtoc(replies());
}

// Each field is decoded once and then twice in a row; the second time must raise the error that
// names the class and its field.
TEST(MineMessages, DecodingErrorsNameTheClassField) {
    parttest::expectEveryFieldRefusedTwice({
        parttest::entry<msg::ServerKuangC2S>(),
        parttest::entry<msg::UserKuangC2S>(),
        parttest::entry<msg::XitongkuangS2C>(),
        parttest::entry<msg::XitongkuangpersonS2C>(),
        parttest::entry<msg::JinkuangS2C>(),
        parttest::entry<msg::JinkuanglogS2C>(),
    });
}

// These literals do not depend on the table, so renaming a wire name and its class field together
// still fails here.
TEST(MineMessages, NamesThatBreakThePattern) {
    // The single details part is a `person`, the lists of other families `persions`.
    parttest::expectNamed(
        {&msg::XitongkuangpersonS2C::table, "XitongkuangpersonS2C", 1, "main_user_name", "mainUserName"});
    parttest::expectNamed({&msg::JinkuangS2C::table, "JinkuangS2C", 1, "opt_lengque_time", "optLengqueTime"});
    parttest::expectNamed({&msg::JinkuanglogS2C::table, "JinkuanglogS2C", 6, "lost_money", "lostMoney"});
    parttest::expectNamed({&msg::XitongkuangS2C::table, "XitongkuangS2C", 3, "user_id", "userId"});

    // emplace() alone makes a part present, though none of its fields has been set.
    msg::VossaS2CProto reply;
    reply.xitongkuangperson.emplace();
    EXPECT_TRUE(reply.hasXitongkuangperson());
    // A default-constructed UInt64 counts as set too; only clearing the field makes it absent
    // again.
    msg::JinkuangS2C own;
    own.optLengqueTime = proto::UInt64{};
    EXPECT_TRUE(own.hasOptLengqueTime());
    own.clearOptLengqueTime();
    EXPECT_FALSE(own.hasOptLengqueTime());
}

TEST(MineMessages, RequestPartsAsBuildersFillThem) {
    // The log fetch sends the log part present and empty.
    msg::VossaC2SProto fetchLog;
    // Without emplace() the part would be absent and the encoding would end after the header.
    fetchLog.userKuang.emplace();

    struct Case {
        const char* what;
        proto::Bytes got;
        proto::Bytes want;
    };
    // Field 44 has the tag 44 * 8 + 2 = 354, which as a varint is e2 02; the 00 after it is the
    // length. The eight bytes before it are the envelope's four required fields, written even
    // though nothing set them.
    const Case cases[] = {
        {"opening an area's field sets the type alone",
         proto::encode(msg::ServerKuangC2S{.type = 2}),
         {0x08, 0x02}},
        {"the log fetch writes field 44 with a length of 0",
         proto::encode(fetchLog),
         {0x08, 0x00, 0x12, 0x00, 0x1a, 0x00, 0x20, 0x00, 0xe2, 0x02, 0x00}},
        {"collecting a log entry", proto::encode(msg::UserKuangC2S{.infoId = 9}), {0x08, 0x09}},
    };
    // Comparing hex strings makes a mismatch readable byte by byte, and the case's description
    // names the one that failed.
    for (const auto& c : cases) EXPECT_EQ(hex(c.got), hex(c.want)) << c.what;
}

// All reply parts go into one envelope, so adding a case to replies() also changes the expected
// sample.
TEST(MineMessages, SampleReplyInTheFuzzCorpus) {
    parttest::expectCorpusSample("mine_reply", parttest::replyEnvelopeOf(replies()));
}

}  // namespace
