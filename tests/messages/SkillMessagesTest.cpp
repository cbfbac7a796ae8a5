#include <gtest/gtest.h>

#include "messages/PartCheck.h"
#include "messages/SkillMessages.h"

namespace {

using parttest::hex;
using parttest::part;
using Request = parttest::PartCase;
using Reply = parttest::PartCase;

proto::Int64 int64(std::int64_t v) {
    return proto::Int64::fromValue(v);
}

std::vector<Request> requests() {
    using E = msg::VossaC2SProto;
    return {
        part("skill", &E::skill,
             msg::SkillC2S{.skillId = 11, .skillIndexes = "[12,13,14]", .composeSkillXid = -1},
             R"pb(skillId: 11 skillIndexes: "[12,13,14]" composeSkillXid: -1)pb"),
        part("pet", &E::pet, msg::PetC2S{.petId = 15, .buzhenIndexes = R"({"15":"2"})", .posId = 4},
             R"pb(petId: 15 buzhenIndexes: "{\"15\":\"2\"}" posId: 4)pb"),
        part("qiyuan", &E::qiyuan, msg::QiyuanC2S{.posXid = 10, .sthXid = 30021, .count = 5},
             R"pb(posXid: 10 sthXid: 30021 count: 5)pb"),
        part("lianhua", &E::lianhua, msg::CardLianhuaC2S{.cardId = int64(8589934593)},
             R"pb(cardId: 8589934593)pb"),
        part("cardChange", &E::cardChange,
             msg::CardChangeC2S{.cardId = int64(-9007199254740991), .setCards = R"({"2":4294967300,"3":0})"},
             R"pb(cardId: -9007199254740991 setCards: "{\"2\":4294967300,\"3\":0}")pb"),
    };
}

std::vector<Reply> replies() {
    using E = msg::VossaS2CProto;
    return {
        part("skills", &E::skills,
             msg::SkillS2C{.id = 11,
                           .xid = 3004,
                           .level = 5,
                           .cardId = int64(4294967297),
                           .modifyType = 1,
                           .posId = 3,
                           .exp = 250},
             R"pb(id: 11 xid: 3004 level: 5 card_id: 4294967297 modify_type: 1 pos_id: 3 exp: 250)pb"),
        part("pets", &E::pets,
             msg::PetS2C{.xid = 601, .id = 15, .posId = 0, .level = 9, .rate = 0.355, .modifyType = -1},
             R"pb(xid: 601 id: 15 pos_id: 0 level: 9 rate: 0.355 modify_type: -1)pb"),
        part("qiyuan", &E::qiyuan,
             msg::QiyuanS2C{.qiyuanStats = "[30021,0,0,30045,0,0,0,0,0,0]",
                            .selectPosids = "[4,1,2,9,10]",
                            .selectSuipians = ""},
             R"pb(qiyuan_stats: "[30021,0,0,30045,0,0,0,0,0,0]"
                  select_posids: "[4,1,2,9,10]"
                  select_suipians: "")pb"),
    };
}

TEST(SkillMessages, EveryFieldMatchesProtoc) {
    SKIP_WITHOUT_PROTOC();
    for (const auto& c : requests()) parttest::expectSameAsProtoc(c);
    for (const auto& c : replies()) parttest::expectSameAsProtoc(c);
}

TEST(SkillMessages, PartsRideOnTheirEnvelopeFields) {
    SKIP_WITHOUT_PROTOC();
    parttest::expectEnvelopeSameAsProtoc(requests());
    parttest::expectEnvelopeSameAsProtoc(replies());
}

TEST(SkillMessages, DecodingErrorsNameTheClassField) {
    parttest::expectEveryFieldRefusedTwice({
        parttest::entry<msg::SkillC2S>(),
        parttest::entry<msg::PetC2S>(),
        parttest::entry<msg::QiyuanC2S>(),
        parttest::entry<msg::CardLianhuaC2S>(),
        parttest::entry<msg::CardChangeC2S>(),
        parttest::entry<msg::SkillS2C>(),
        parttest::entry<msg::PetS2C>(),
        parttest::entry<msg::QiyuanS2C>(),
    });
}

TEST(SkillMessages, NamesThatBreakThePattern) {
    // A mount's own id follows its kind, unlike the skill's.
    parttest::expectNamed({&msg::PetS2C::table, "PetS2C", 2, "id", "id"});
    parttest::expectNamed({&msg::SkillS2C::table, "SkillS2C", 1, "id", "id"});
    parttest::expectNamed({&msg::QiyuanS2C::table, "QiyuanS2C", 3, "select_suipians", "selectSuipians"});

    msg::VossaC2SProto request;
    request.lianhua.emplace();
    request.cardChange.emplace();
    EXPECT_TRUE(request.hasLianhua());
    EXPECT_TRUE(request.hasCardChange());

    msg::PetS2C pet;
    EXPECT_FALSE(pet.hasRate());
    pet.rate = 0.0;
    EXPECT_TRUE(pet.hasRate());
    pet.clearRate();
    EXPECT_FALSE(pet.hasRate());
    EXPECT_EQ(static_cast<double>(pet.rate), 0.0);
}

TEST(SkillMessages, RequestPartsAsBuildersFillThem) {
    struct Case {
        const char* what;
        proto::Bytes got;
        proto::Bytes want;
    };
    const Case cases[] = {
        {"a sale writes field 1 alone", proto::encode(msg::SkillC2S{.skillId = 11}), {0x08, 0x0b}},
        {"composing writes field 3 alone",
         proto::encode(msg::SkillC2S{.composeSkillXid = 3004}),
         {0x18, 0xbc, 0x17}},
        {"an upgrade writes fields 1 and 2",
         proto::encode(msg::SkillC2S{.skillId = 11, .skillIndexes = "[12]"}),
         {0x08, 0x0b, 0x12, 0x04, '[', '1', '2', ']'}},
        {"one wish", proto::encode(msg::QiyuanC2S{.count = 1}), {0x18, 0x01}},
        {"five wishes", proto::encode(msg::QiyuanC2S{.count = 5}), {0x18, 0x05}},
        {"refining writes the card id also when 0", proto::encode(msg::CardLianhuaC2S{}), {0x08, 0x00}},
        {"unlocking a stable slot", proto::encode(msg::PetC2S{.posId = 2}), {0x18, 0x02}},
    };
    for (const auto& c : cases) EXPECT_EQ(hex(c.got), hex(c.want)) << c.what;
}

TEST(SkillMessages, SampleReplyInTheFuzzCorpus) {
    parttest::expectCorpusSample("skill_reply", parttest::replyEnvelopeOf(replies()));
}

}  // namespace
