/*
 * Checks the equipment and refining parts, alone and combined in a request envelope. Samples with
 * their protoc text feed the comparison, envelope and corpus tests. The builder test spells out
 * whole envelopes byte by byte, which fixes the order of parts, the order of repeated elements and
 * the treatment of unset fields.
 */
#include <gtest/gtest.h>

#include "messages/EquipMessages.h"
#include "messages/PartCheck.h"

namespace {

using parttest::hex;
using parttest::part;
using Request = parttest::PartCase;
using Reply = parttest::PartCase;

std::vector<Request> requests() {
    using E = msg::VossaC2SProto;
    // xid is set to 0 here and stands in the text too, so the zero has to reach the wire.
    return {
        part("equip", &E::equip, msg::EquipC2S{.id = 37, .xid = 0}, R"pb(id: 37 xid: 0)pb"),
        part("xilian", &E::xilian, msg::XilianC2S{.equipId = 37, .type = 3}, R"pb(equipId: 37 type: 3)pb"),
    };
}

std::vector<Reply> replies() {
    using E = msg::VossaS2CProto;
    // The four _up fields cover a small negative value, both ends of the 32-bit signed range and
    // 1. card_id is 2^32 + 1, which would arrive as 1 if it were narrowed to 32 bits.
    return {
        part("equips", &E::equips,
             msg::EquipS2C{.id = 37,
                           .xid = 2101,
                           .level = 12,
                           .cardId = proto::Int64::fromValue(4294967297),
                           .modifyType = 13,
                           .atkXilian = 120,
                           .hpXilian = 0,
                           .defXilian = 45,
                           .speedXilian = 3,
                           .atkXilianUp = -15,
                           .hpXilianUp = 2147483647,
                           .defXilianUp = -2147483647 - 1,
                           .speedXilianUp = 1,
                           .xilianState = 2},
             R"pb(id: 37
                  xid: 2101
                  level: 12
                  card_id: 4294967297
                  modify_type: 13
                  atk_xilian: 120
                  hp_xilian: 0
                  def_xilian: 45
                  speed_xilian: 3
                  atk_xilian_up: -15
                  hp_xilian_up: 2147483647
                  def_xilian_up: -2147483648
                  speed_xilian_up: 1
                  xilian_state: 2)pb"),
    };
}

TEST(EquipMessages, EveryFieldMatchesProtoc) {
    SKIP_WITHOUT_PROTOC();
    for (const auto& c : requests()) parttest::expectSameAsProtoc(c);
    for (const auto& c : replies()) parttest::expectSameAsProtoc(c);
}

TEST(EquipMessages, PartsRideOnTheirEnvelopeFields) {
    SKIP_WITHOUT_PROTOC();
    parttest::expectEnvelopeSameAsProtoc(requests());
    parttest::expectEnvelopeSameAsProtoc(replies());
}

TEST(EquipMessages, DecodingErrorsNameTheClassField) {
    parttest::expectEveryFieldRefusedTwice({
        parttest::entry<msg::EquipC2S>(),
        parttest::entry<msg::XilianC2S>(),
        parttest::entry<msg::EquipS2C>(),
    });
}

TEST(EquipMessages, NamesThatBreakThePattern) {
    // Field 10 differs from field 6, atk_xilian, only by its suffix, so the number is checked
    // together with both spellings.
    parttest::expectNamed({&msg::EquipS2C::table, "EquipS2C", 10, "atk_xilian_up", "atkXilianUp"});
    parttest::expectNamed({&msg::EquipS2C::table, "EquipS2C", 4, "card_id", "cardId"});

    msg::EquipS2C piece;
    // A negative value counts as set like any other; the field goes back to unset only through the
    // clear call.
    piece.speedXilianUp = -1;
    EXPECT_TRUE(piece.hasSpeedXilianUp());
    piece.clearSpeedXilianUp();
    EXPECT_FALSE(piece.hasSpeedXilianUp());
}

TEST(EquipMessages, RequestPartsAsBuildersFillThem) {
    // Arming: the card part and the equipment part in their own fields, the
    // card's field 9 first, and the unset required `xid` written as 0.
    msg::VossaC2SProto arm;
    // cards and equip are repeated parts held in lists, so push_back adds elements, whereas parts
    // that occur once are stored with emplace() or by assignment.
    arm.cards.push_back(msg::CardC2S{.id = proto::Int64::fromValue(7)});
    arm.equip.push_back(msg::EquipC2S{.id = 37});
    // Refining two pieces: two equip elements in list order and no other part.
    msg::VossaC2SProto refine;
    refine.equip.push_back(msg::EquipC2S{.id = 1, .xid = 2101});
    refine.equip.push_back(msg::EquipC2S{.id = 2, .xid = 2102});

    struct Case {
        const char* what;
        proto::Bytes got;
        proto::Bytes want;
    };
    // Both envelopes open with eight bytes for fields 1 to 4, written although nothing set them.
    // Then 0x4a is field 9 (9 * 8 + 2) and 0x62 is field 12 (12 * 8 + 2), each followed by its
    // length. In 0x10, 0xb5, 0x10 the first 0x10 is the tag of field 2 and the last is data: 2101
    // = 16 * 128 + 53, with 53 + 128 = 0xb5.
    const Case cases[] = {
        {"forging sets the type alone", proto::encode(msg::EquipC2S{.xid = 2101}), {0x10, 0xb5, 0x10}},
        {"arming and removing",
         proto::encode(arm),
         {0x08, 0x00, 0x12, 0x00, 0x1a, 0x00, 0x20, 0x00, 0x4a, 0x02, 0x08, 0x07, 0x62, 0x04, 0x08, 0x25,
          0x10, 0x00}},
        {"refining two pieces", proto::encode(refine), {0x08, 0x00, 0x12, 0x00, 0x1a, 0x00, 0x20, 0x00,
                                                        0x62, 0x05, 0x08, 0x01, 0x10, 0xb5, 0x10, 0x62,
                                                        0x05, 0x08, 0x02, 0x10, 0xb6, 0x10}},
        {"a confirmed re-roll leaves `type` out", proto::encode(msg::XilianC2S{.equipId = 37}), {0x08, 0x25}},
    };
    // Both sides are compared through hex(), and c.what tells which row failed.
    for (const auto& c : cases) EXPECT_EQ(hex(c.got), hex(c.want)) << c.what;
}

TEST(EquipMessages, SampleReplyInTheFuzzCorpus) {
    parttest::expectCorpusSample("equip_reply", parttest::replyEnvelopeOf(replies()));
}

}  // namespace
