/*
 * Checks the card, line-up, level-up and tujian parts against protoc, against hand-written bytes
 * and against a stored corpus sample. Struct and text pairs from requests() and replies() feed the
 * protoc, envelope and corpus tests, while the remaining tests build what they need on the spot.
 * Between them they pin three rules: required fields are written even at their default, optional
 * ones appear once they are set, and a repeated single-value field is refused.
 */
#include <gtest/gtest.h>

#include "messages/CardMessages.h"
#include "messages/PartCheck.h"

namespace {

using parttest::hex;
using parttest::part;
using Request = parttest::PartCase;
using Reply = parttest::PartCase;

// Shortens the samples: the 64-bit id members hold a proto::Int64, built here from a plain signed
// integer.
proto::Int64 int64(std::int64_t v) {
    return proto::Int64::fromValue(v);
}

std::vector<Request> requests() {
    using E = msg::VossaC2SProto;
    // The ids lie outside 32 bits on purpose: 4294967297 is 2^32 + 1 and would be cut to 1, while
    // -4294967296 would be cut to 0. The ids in the JSON texts are just characters to the encoder.
    return {
        part("cards", &E::cards,
             msg::CardC2S{
                 .id = int64(4294967297), .buzhenSkills = R"({"501":"1","502":"3"})", .removeSkillId = 502},
             R"pb(id: 4294967297 buzhenSkills: "{\"501\":\"1\",\"502\":\"3\"}" removeSkillId: 502)pb"),
        part("buzhen", &E::buzhen, msg::BuzhenC2S{.indexes = R"({"4294967297":"1","12":"15"})"},
             R"pb(indexes: "{\"4294967297\":\"1\",\"12\":\"15\"}")pb"),
        part("cardLevelup", &E::cardLevelup,
             msg::CardLevelUpC2S{.id = int64(-4294967296), .indexes = "[4294967298,7,9007199254740991]"},
             R"pb(id: -4294967296 indexes: "[4294967298,7,9007199254740991]")pb"),
        part("tujian", &E::tujian, msg::TujianC2s{.tujianXid = 2147483647}, R"pb(tujianXid: 2147483647)pb"),
    };
}

std::vector<Reply> replies() {
    using E = msg::VossaS2CProto;
    // exp and num are set to 0 and also named in the text, so an encoder that dropped zeros would
    // not match protoc.
    return {
        part("cards", &E::cards,
             msg::CardS2C{.xid = 10305,
                          .level = 60,
                          .exp = 0,
                          .id = int64(4294967297),
                          .modifyType = -1,
                          .wuxing = 3,
                          .useHeadpic = 1,
                          .headpic = "head_10305.png"},
             R"pb(xid: 10305
                  level: 60
                  exp: 0
                  id: 4294967297
                  modify_type: -1
                  wuxing: 3
                  use_headpic: 1
                  headpic: "head_10305.png")pb"),
        part("chuzhen", &E::chuzhen, msg::ChuzhenS2C{.chuzhenData = R"({"4294967297":"1","12":15})"},
             R"pb(chuzhen_data: "{\"4294967297\":\"1\",\"12\":15}")pb"),
        part("cardcounts", &E::cardcounts, msg::CardcountS2C{.num = 0, .xid = 10305},
             R"pb(num: 0 xid: 10305)pb"),
        part("tujians", &E::tujians, msg::TujianS2C{.xid = 7, .status = 2}, R"pb(xid: 7 status: 2)pb"),
    };
}

TEST(CardMessages, EveryFieldMatchesProtoc) {
    SKIP_WITHOUT_PROTOC();
    for (const auto& c : requests()) parttest::expectSameAsProtoc(c);
    for (const auto& c : replies()) parttest::expectSameAsProtoc(c);
}

TEST(CardMessages, PartsRideOnTheirEnvelopeFields) {
    SKIP_WITHOUT_PROTOC();
    parttest::expectEnvelopeSameAsProtoc(requests());
    parttest::expectEnvelopeSameAsProtoc(replies());
}

TEST(CardMessages, DecodingErrorsNameTheClassField) {
    parttest::expectEveryFieldRefusedTwice({
        parttest::entry<msg::CardC2S>(),
        parttest::entry<msg::BuzhenC2S>(),
        parttest::entry<msg::CardLevelUpC2S>(),
        parttest::entry<msg::TujianC2s>(),
        parttest::entry<msg::CardS2C>(),
        parttest::entry<msg::ChuzhenS2C>(),
        parttest::entry<msg::CardcountS2C>(),
        parttest::entry<msg::TujianS2C>(),
    });
    // 0x28 is the tag of field 5 as a varint (5 * 8 + 0), given first with 1 and then with 0.
    // Protobuf parsers normally let the last value win; this decoder must throw, and its message
    // uses the member name modifyType, not the wire name modify_type.
    try {
        (void)proto::decode<msg::CardS2C>(proto::Bytes{0x28, 0x01, 0x28, 0x00});
        ADD_FAILURE() << "modify_type twice was accepted";
    } catch (const proto::DecodeError& e) {
        EXPECT_STREQ(e.what(), "Bad data format: CardS2C.modifyType cannot be set twice.");
    }
}

TEST(CardMessages, NamesThatBreakThePattern) {
    // This class ends in a lower-case s, unlike the other request classes here, and the table has
    // to report it that way.
    parttest::expectNamed({&msg::TujianC2s::table, "TujianC2s", 1, "tujianXid", "tujianXid"});
    parttest::expectNamed({&msg::CardLevelUpC2S::table, "CardLevelUpC2S", 2, "indexes", "indexes"});
    parttest::expectNamed({&msg::CardS2C::table, "CardS2C", 7, "use_headpic", "useHeadpic"});
    parttest::expectNamed({&msg::ChuzhenS2C::table, "ChuzhenS2C", 1, "chuzhen_data", "chuzhenData"});

    // emplace() stores an empty message, which is enough for the part to count as present.
    msg::VossaC2SProto request;
    request.cardLevelup.emplace();
    request.tujian.emplace();
    EXPECT_TRUE(request.hasCardLevelup());
    EXPECT_TRUE(request.hasTujian());

    msg::CardS2C card;
    card.useHeadpic = 0;
    EXPECT_TRUE(card.hasUseHeadpic());
    card.clearUseHeadpic();
    EXPECT_FALSE(card.hasUseHeadpic());
}

// Bytes of the parts as the request builders fill them.
TEST(CardMessages, RequestPartsAsBuildersFillThem) {
    struct Case {
        const char* what;
        proto::Bytes got;
        proto::Bytes want;
    };
    // Varints carry 7 bits a byte, lowest first: 2^32 is four groups of zero (0x80 each) and then
    // 2^4 = 0x10. An id of -1 fills 64 bits, which takes nine 0xff bytes for 63 of them and 0x01
    // for the last.
    const Case cases[] = {
        {"a card id of 2^32 from the client's real",
         proto::encode(msg::CardC2S{.id = proto::Int64::fromNumber(4294967296.0)}),
         {0x08, 0x80, 0x80, 0x80, 0x80, 0x10}},
        {"the required id is written when 0", proto::encode(msg::CardC2S{}), {0x08, 0x00}},
        {"a skill removal writes a present 0",
         proto::encode(msg::CardC2S{.id = int64(7), .removeSkillId = 0}),
         {0x08, 0x07, 0x18, 0x00}},
        {"an empty line-up text is still written", proto::encode(msg::BuzhenC2S{}), {0x0a, 0x00}},
        {"a level-up writes both required fields",
         proto::encode(msg::CardLevelUpC2S{.id = int64(-1), .indexes = "[2]"}),
         {0x08, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01, 0x12, 0x03, '[', '2', ']'}},
    };
    for (const auto& c : cases) EXPECT_EQ(hex(c.got), hex(c.want)) << c.what;
}

TEST(CardMessages, SampleReplyInTheFuzzCorpus) {
    parttest::expectCorpusSample("card_reply", parttest::replyEnvelopeOf(replies()));
}

}  // namespace
