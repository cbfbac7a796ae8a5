/*
 * Pins the exact bytes that request envelopes write, and what decoding and printing make of them.
 * Most tests start from one stamped envelope whose four header fields are also spelled out by hand
 * as bytes, so a case only has to state what it adds. Writing follows field numbers and not the
 * order of assignment, unknown fields go last, and the text form hides credentials that the wire
 * bytes keep.
 */
#include <gtest/gtest.h>

#include <functional>

#include "messages/VossaC2SProto.h"
#include "messages/WireDump.h"

using namespace prototest;
using msg::VossaC2SProto;
using Numbers = std::vector<std::uint32_t>;

namespace {

// Must stay in step with kHeader below, which spells the same values as bytes. For example,
// protoId 10001 is 78 * 128 + 17, hence 91 4e, and the 18 letters of req give the length 12 in
// hex.
VossaC2SProto stamped() {
    VossaC2SProto env;
    env.protoId = 10001;
    env.req = "GetUserInitHandler";
    env.authkey = "k1";
    env.userId = 7;
    return env;
}

// Fields 1 to 4 of stamped().
const proto::Bytes kHeader = concat(
    {hex("08 91 4e 12 12"), textBytes("GetUserInitHandler"), hex("1a 02"), textBytes("k1"), hex("20 07")});

// Catches only the set-twice error; a different decode error escapes and fails the test instead of
// passing for a wrong message.
std::string messageOf(const proto::Bytes& bytes) {
    try {
        proto::decode<VossaC2SProto>(bytes);
    } catch (const proto::SetTwiceError& e) {
        return e.what();
    }
    return "decoded";
}

}  // namespace

TEST(RequestEnvelope, HeaderOnlyRequests) {
    const struct {
        const char* what;
        std::function<void(VossaC2SProto&)> set;
        // The bytes expected after kHeader; empty when the change adds nothing to the wire.
        proto::Bytes tail;
    } cases[] = {
        {"header alone", [](VossaC2SProto&) {}, {}},
        {"account id", [](VossaC2SProto& e) { e.accountId = "acc"; }, hex("2a 03 61 63 63")},
        {"tutorial step before the player record",
         [](VossaC2SProto& e) { e.yinDao = msg::XinshouYinDaoC2S{.step = -1}; },
         hex("d2 01 0b 08 ff ff ff ff ff ff ff ff ff 01")},
        {"all three, in field order",
         [](VossaC2SProto& e) {
             // Assigned in the order 59, 26, 5, while the expected tail has them as 5, 26, 59.
             e.huodongVersion = "3";
             e.yinDao = msg::XinshouYinDaoC2S{.step = -1};
             e.accountId = "acc";
         },
         hex("2a 03 61 63 63 d2 01 0b 08 ff ff ff ff ff ff ff ff ff 01 da 03 01 33")},
        {"empty account id is present", [](VossaC2SProto& e) { e.accountId = ""; }, hex("2a 00")},
        {"account id set to nothing is absent",
         [](VossaC2SProto& e) {
             e.accountId = "acc";
             // Absence is more than an empty string: after nullopt no byte is written, whereas ""
             // in the case above still writes 2a 00.
             e.accountId = std::nullopt;
         },
         {}},
        {"present part with no field", [](VossaC2SProto& e) { e.libao = msg::LibaoC2S{}; }, hex("6a 00")},
        {"cash option of a maid operation", [](VossaC2SProto& e) { e.nvpu = msg::NvPuC2S{.costCash = 1}; },
         hex("42 02 08 01")},
        {"one gift pack id only", [](VossaC2SProto& e) { e.libao = msg::LibaoC2S{.dengluId = 3}; },
         hex("6a 02 08 03")},
        {"card compose: num never assigned goes out as 0",
         [](VossaC2SProto& e) { e.items.push_back(msg::ItemC2S{.xid = 5}); }, hex("52 04 08 05 10 00")},
        {"recruitment reward claim",
         [](VossaC2SProto& e) {
             // The part's seven bytes are 08 02, 10 04 and 18 ac 02; 300 takes two varint bytes,
             // as 44 + 2 * 128.
             e.promoterReward =
                 msg::PromoterRewardC2S{.rewardType = 2, .rewardXid = 4, .rewardPromoterUserid = 300};
         },
         hex("c2 03 07 08 02 10 04 18 ac 02")},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh envelope, so nothing set by an earlier one leaks into its bytes.
        VossaC2SProto env = stamped();
        c.set(env);
        EXPECT_EQ(hex(env.write()), hex(concat({kHeader, c.tail}))) << c.what;
    }
    // A new envelope writes its four required fields whatever they hold.
    EXPECT_EQ(hex(VossaC2SProto{}.write()), "08 00 12 00 1a 00 20 00");
}

TEST(RequestEnvelope, ListsSitAtTheirNumbersPlace) {
    VossaC2SProto env = stamped();
    // An empty part is enough here, because only the sequence of field numbers is compared.
    env.nvpu = msg::NvPuC2S{};
    env.items.push_back(msg::ItemC2S{.xid = 1, .num = 1});
    env.xuanxiu = msg::XuanXiuC2S{};
    EXPECT_EQ(fieldNumbers(env.write()), (Numbers{1, 2, 3, 4, 8, 10, 11}));

    // An emptied list leaves no trace, not even a zero-length entry, so 10 disappears from the
    // sequence.
    env.items.clear();
    EXPECT_EQ(fieldNumbers(env.write()), (Numbers{1, 2, 3, 4, 8, 11}));

    // Three pieces of equipment in list order, after the one card.
    VossaC2SProto refine = stamped();
    // Each piece carries a different unknown value, 1 to 3, as its mark. That lets the check after
    // decoding prove that the order was kept, and that unknown fields inside list elements survive
    // the round trip.
    for (std::uint64_t i = 1; i <= 3; ++i)
        refine.equip.push_back(msg::EquipC2S{.unknownFields = marker(99, i)});
    // Added last but written first, since cards are field 9 and equipment is field 12.
    refine.cards.push_back(msg::CardC2S{});
    EXPECT_EQ(fieldNumbers(refine.write()), (Numbers{1, 2, 3, 4, 9, 12, 12, 12}));
    const VossaC2SProto back = proto::decode<VossaC2SProto>(refine.write());
    ASSERT_EQ(back.equip.size(), 3u);
    for (std::uint64_t i = 0; i < 3; ++i) EXPECT_EQ(back.equip[i].unknownFields, marker(99, i + 1));
}

TEST(RequestEnvelope, DecodingRefusesSingularFieldsTwiceAndCollectsLists) {
    // The header already holds req, so the appended 12 01 78 is the second one.
    EXPECT_EQ(messageOf(concat({kHeader, hex("12 01 78")})),
              "Bad data format: VossaC2SProto.req cannot be set twice.");
    // The second nvpu is empty and is refused all the same; parts are not merged.
    EXPECT_EQ(messageOf(hex("42 02 08 01 42 00")),
              "Bad data format: VossaC2SProto.nvpu cannot be set twice.");
    EXPECT_EQ(messageOf(hex("42 04 08 01 08 01")), "Bad data format: NvPuC2S.costCash cannot be set twice.");
    EXPECT_EQ(messageOf(hex("6a 04 08 01 08 02")), "Bad data format: LibaoC2S.dengluId cannot be set twice.");
    // The message uses the name friend, which is a C++ keyword and so cannot be the name of a
    // struct member.
    EXPECT_EQ(messageOf(hex("8a 01 00 8a 01 00")),
              "Bad data format: VossaC2SProto.friend cannot be set twice.");
    EXPECT_EQ(proto::decode<VossaC2SProto>(hex("4a 00 4a 00")).cards.size(), 2u);
    // A part that lacks a required field decodes; the field reads as unset.
    const VossaC2SProto partial = proto::decode<VossaC2SProto>(hex("52 02 08 05"));
    ASSERT_EQ(partial.items.size(), 1u);
    // Only xid was sent. A missing num is no error and reads as 0.
    EXPECT_EQ(partial.items[0].num, 0);
}

TEST(RequestEnvelope, UnknownFieldIsWrittenBackAfterTheLastKnownField) {
    const proto::Bytes in = concat({kHeader, hex("f8 02 05 da 03 01 33 f8 02 06")});
    const VossaC2SProto env = proto::decode<VossaC2SProto>(in);
    EXPECT_EQ(env.huodongVersion, "3");
    // Field 47 arrives on both sides of field 59. On writing, 59 comes first and the two unknown
    // entries follow in the order they arrived, 5 before 6.
    EXPECT_EQ(hex(env.write()), hex(concat({kHeader, hex("da 03 01 33 f8 02 05 f8 02 06")})));
}

TEST(RequestEnvelope, TextFormMasksTheAuthKey) {
    VossaC2SProto env = stamped();
    env.items.push_back(msg::ItemC2S{.xid = 5, .num = 2});
    env.nvpu = msg::NvPuC2S{.costCash = 1};
    // The stamped key k1 must show up as "***", while the other values print as they are. Parts
    // appear by field number, so nvpu comes before items although it was set later.
    EXPECT_EQ(proto::toText(env),
              "protoId: 10001\n"
              "req: \"GetUserInitHandler\"\n"
              "authkey: \"***\"\n"
              "userId: 7\n"
              "nvpu {\n"
              "  cost_cash: 1\n"
              "}\n"
              "items {\n"
              "  xid: 5\n"
              "  num: 2\n"
              "}\n");
}

TEST(RequestEnvelope, TextFormMasksTheCredentialsThePlayerTypes) {
    struct Case {
        const char* name;
        std::function<void(VossaC2SProto&)> fill;
        const char* shown;   // expected in the text
        const char* hidden;  // never in the text
    };
    // Masking goes by message and field, not by name alone: cdkey is hidden in the yunying part
    // but shown in promoterInfo.
    const Case cases[] = {
        {"gift code", [](VossaC2SProto& e) { e.yunying = msg::YunYingC2S{.cdkey = "GIFT-7Q2"}; },
         "yunying {\n  cdkey: \"***\"\n}", "GIFT-7Q2"},
        {"device token", [](VossaC2SProto& e) { e.account = msg::AccountC2S{.deviceToken = "dev-81f0"}; },
         "account {\n  deviceToken: \"***\"\n}", "dev-81f0"},
        {"invite code: no secret",
         [](VossaC2SProto& e) { e.promoterInfo = msg::PromoterInfoC2S{.cdkey = "ZY88"}; },
         "promoterInfo {\n  cdkey: \"ZY88\"\n}", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VossaC2SProto env = stamped();
        c.fill(env);
        const std::string text = proto::toText(env);
        EXPECT_NE(text.find(c.shown), std::string::npos) << text;
        // A null hidden marks a value that is meant to be shown, so there is nothing to search
        // for.
        if (c.hidden) {
            EXPECT_EQ(text.find(c.hidden), std::string::npos) << text;
        }
        // The wire keeps the value as typed.
        EXPECT_EQ(proto::decode<VossaC2SProto>(env.write()), env);
    }
}
