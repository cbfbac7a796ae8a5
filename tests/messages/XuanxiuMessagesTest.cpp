#include <gtest/gtest.h>

#include "messages/PartCheck.h"
#include "messages/XuanxiuMessages.h"
#include "proto/Exceptions.h"

namespace {

using parttest::hex;
using parttest::part;
using Request = parttest::PartCase;
using Reply = parttest::PartCase;

proto::UInt64 fixed64(std::uint64_t v) {
    return proto::UInt64::fromValue(v);
}

std::vector<Request> requests() {
    using E = msg::VossaC2SProto;
    return {
        part("xuanxiu", &E::xuanxiu, msg::XuanXiuC2S{.choosenId = 5, .useCash = 0}, R"pb(choosen_id: 5
                                                                                         useCash: 0)pb"),
    };
}

std::vector<Reply> replies() {
    using E = msg::VossaS2CProto;
    return {
        part(
            "xuanxiu", &E::xuanxiu,
            msg::XuanxiuS2C{.haixuanFreshTime = fixed64(1735200000123),
                            .jingxuanFreshTime = fixed64(18446744073709551615u),
                            .haixuanCards = "[10101,10102,10103,10104,10105,10106]",
                            .jingxuanCards = "[20101,20102,20103,20104,20105,20106]",
                            .haixuanChosenid = -1,
                            .jingxuanChosenid = 5,
                            .haixuanLianxuanCost = 90000,
                            .haixuanShilian = "[10101,10101,10102,10103,10104,10105,10106,10107,10108,10109]",
                            .jingxuanShilian = "[]",
                            .jingxuanShilianCount = 0},
            R"pb(haixuan_fresh_time: 1735200000123
                 jingxuan_fresh_time: 18446744073709551615
                 haixuan_cards: "[10101,10102,10103,10104,10105,10106]"
                 jingxuan_cards: "[20101,20102,20103,20104,20105,20106]"
                 haixuan_chosenid: -1
                 jingxuan_chosenid: 5
                 haixuan_lianxuan_cost: 90000
                 haixuan_shilian: "[10101,10101,10102,10103,10104,10105,10106,10107,10108,10109]"
                 jingxuan_shilian: "[]"
                 jingxuan_shilian_count: 0)pb"),
        part("newxuanxiu", &E::newxuanxiu,
             msg::NewxuanxiuS2C{
                 .haixuanFreshTime = fixed64(1735200000123),
                 .jingxuanFreshTime = fixed64(0),
                 .haixuanCards = "[10101,10102,10103,10104,10105,10106]",
                 .haixuanChosenid = 4,
                 .haixuanLianxuanCost = 90000,
                 .haixuanShilian = "[10101,10102,10103,10104,10105,10106,10107,10108,10109,10110]",
                 .jingxuanShilian = "[20101,20101,20102,20103,20104,20105,20106,20107,20108,20109]",
                 .jingxuanShilianCount = -3,
                 .jingxuanShilianCost = 2680,
                 .jingxuanCost = 288,
                 .jingxuanXid = 20117,
                 .jingxuanCount = 9},
             R"pb(haixuan_fresh_time: 1735200000123
                  jingxuan_fresh_time: 0
                  haixuan_cards: "[10101,10102,10103,10104,10105,10106]"
                  haixuan_chosenid: 4
                  haixuan_lianxuan_cost: 90000
                  haixuan_shilian: "[10101,10102,10103,10104,10105,10106,10107,10108,10109,10110]"
                  jingxuan_shilian: "[20101,20101,20102,20103,20104,20105,20106,20107,20108,20109]"
                  jingxuan_shilian_count: -3
                  jingxuan_shilian_cost: 2680
                  jingxuan_cost: 288
                  jingxuan_xid: 20117
                  jingxuan_count: 9)pb"),
    };
}

TEST(XuanxiuMessages, EveryFieldMatchesProtoc) {
    SKIP_WITHOUT_PROTOC();
    for (const auto& c : requests()) parttest::expectSameAsProtoc(c);
    for (const auto& c : replies()) parttest::expectSameAsProtoc(c);
}

TEST(XuanxiuMessages, PartsRideOnTheirEnvelopeFields) {
    SKIP_WITHOUT_PROTOC();
    parttest::expectEnvelopeSameAsProtoc(requests());
    parttest::expectEnvelopeSameAsProtoc(replies());
}

TEST(XuanxiuMessages, DecodingErrorsNameTheClassField) {
    parttest::expectEveryFieldRefusedTwice(
        {
            parttest::entry<msg::XuanXiuC2S>(),
            parttest::entry<msg::XuanxiuS2C>(),
            parttest::entry<msg::NewxuanxiuS2C>(),
        },
        {{"XuanXiuC2S.choosen_id", "choosenId"}});
    try {
        (void)proto::decode<msg::XuanXiuC2S>(proto::Bytes{0x08, 0x01, 0x08, 0x02});
        ADD_FAILURE() << "choosen_id twice was accepted";
    } catch (const proto::DecodeError& e) {
        EXPECT_STREQ(e.what(), "Bad data format: XuanXiuC2S.choosenId cannot be set twice.");
    }
}

TEST(XuanxiuMessages, NamesThatBreakThePattern) {
    // The one snake_case request field, next to a camelCase one.
    parttest::expectNamed({&msg::XuanXiuC2S::table, "XuanXiuC2S", 1, "choosen_id", "choosenId"});
    parttest::expectNamed({&msg::XuanXiuC2S::table, "XuanXiuC2S", 2, "useCash", "useCash"});
    // `chosenid` in the replies, `choosen` in the request.
    parttest::expectNamed({&msg::XuanxiuS2C::table, "XuanxiuS2C", 5, "haixuan_chosenid", "haixuanChosenid"});
    parttest::expectNamed(
        {&msg::NewxuanxiuS2C::table, "NewxuanxiuS2C", 4, "haixuan_chosenid", "haixuanChosenid"});
    parttest::expectNamed(
        {&msg::XuanxiuS2C::table, "XuanxiuS2C", 10, "jingxuan_shilian_count", "jingxuanShilianCount"});
    parttest::expectNamed(
        {&msg::NewxuanxiuS2C::table, "NewxuanxiuS2C", 8, "jingxuan_shilian_count", "jingxuanShilianCount"});

    msg::XuanXiuC2S pick;
    pick.choosenId = 0;
    EXPECT_TRUE(pick.hasChoosenId());
    pick.clearChoosenId();
    EXPECT_FALSE(pick.hasChoosenId());
    EXPECT_FALSE(pick.hasUseCash());

    msg::VossaS2CProto reply;
    reply.xuanxiu.emplace();
    reply.newxuanxiu.emplace();
    EXPECT_TRUE(reply.hasXuanxiu());
    EXPECT_TRUE(reply.hasNewxuanxiu());
}

TEST(XuanxiuMessages, EachVersionDecodesByItsOwnNumbers) {
    const proto::Bytes field5{0x28, 0x03};
    const auto first = proto::decode<msg::XuanxiuS2C>(field5);
    const auto second = proto::decode<msg::NewxuanxiuS2C>(field5);
    EXPECT_TRUE(first.hasHaixuanChosenid());
    EXPECT_EQ(first.haixuanChosenid, 3);
    EXPECT_FALSE(second.hasHaixuanChosenid());
    EXPECT_EQ(second.haixuanLianxuanCost, 3);
}

TEST(XuanxiuMessages, RequestPartsAsBuildersFillThem) {
    struct Case {
        const char* what;
        proto::Bytes got;
        proto::Bytes want;
    };
    const Case cases[] = {
        {"a pick writes only choosen_id", proto::encode(msg::XuanXiuC2S{.choosenId = 2}), {0x08, 0x02}},
        {"a free cash draw writes useCash 0", proto::encode(msg::XuanXiuC2S{.useCash = 0}), {0x10, 0x00}},
        {"a paid cash draw writes the price",
         proto::encode(msg::XuanXiuC2S{.useCash = 288}),
         {0x10, 0xa0, 0x02}},
    };
    for (const auto& c : cases) EXPECT_EQ(hex(c.got), hex(c.want)) << c.what;
}

TEST(XuanxiuMessages, SampleReplyInTheFuzzCorpus) {
    parttest::expectCorpusSample("xuanxiu_reply", parttest::replyEnvelopeOf(replies()));
}

}  // namespace
