/*
 * Checks the ranking messages against fixed values held twice, as a struct and as protoc text. The
 * case table joins each pair to the envelope member that carries it and hands it to the shared
 * part checks. The same reply structs are then reused to build a whole reply, which is compared
 * with a stored corpus sample in both directions. A change to one of those structs therefore has
 * to be matched in its text twin and in the sample.
 */
#include "messages/RankMessages.h"

#include <gtest/gtest.h>

#include "messages/PartCheck.h"

namespace {

using parttest::PartCase;
using proto::Int64;
using proto::UInt64;

// Each message with every field set, as our struct and in protoc's text form.
const msg::ChongbaiOrBishiC2S kChongbaiOrBishiRequest{.userId = -1};
// A raw string without a final line break: the text starts right after the opening bracket and
// stops at the last value. The other text constants keep the same shape.
const char* const kChongbaiOrBishiRequestText = R"txt(userId: -1)txt";

// Fields are listed in the same order as in the text below. The negative level and count make sure
// that signs survive, not only small positive numbers.
const msg::DengjirankS2C kDengjirank{.uid = 300,
                                     .userName = "小明",
                                     .userLevel = -1,
                                     .kapais = "{\"1\":10021,\"3\":10045,\"7\":null}",
                                     .rank = 12,
                                     .chongbaiCount = -300000};
// The backslashes in kapais are real characters here, because the text form escapes quotes inside
// a string. In the struct above they belong to the C++ literal and vanish on compiling, so both
// stand for the same value.
const char* const kDengjirankText = R"txt(uid: 300
user_name: "小明"
user_level: -1
kapais: "{\"1\":10021,\"3\":10045,\"7\":null}"
rank: 12
chongbai_count: -300000)txt";

const msg::LianshengrankS2C kLianshengrank{.uid = 7,
                                           .userName = "小明",
                                           .userLevel = 300,
                                           .kapais = "{\"1\":10021,\"3\":10045,\"7\":null}",
                                           .rank = -1,
                                           .chongbaiCount = 1001,
                                           .lianshengCount = 12};
const char* const kLianshengrankText = R"txt(uid: 7
user_name: "小明"
user_level: 300
kapais: "{\"1\":10021,\"3\":10045,\"7\":null}"
rank: -1
chongbai_count: 1001
liansheng_count: 12)txt";

// A uid of 0 is set on purpose: a field holding zero is still present and has its own line in the
// text. The level is the largest signed 32-bit value, 2147483647.
const msg::XiongbarankS2C kXiongbarank{.uid = 0,
                                       .userName = "小明",
                                       .userLevel = 2147483647,
                                       .kapais = "{\"1\":10021,\"3\":10045,\"7\":null}",
                                       .rank = 1001,
                                       .chongbaiCount = 12,
                                       .leitaiRank = -300000};
const char* const kXiongbarankText = R"txt(uid: 0
user_name: "小明"
user_level: 2147483647
kapais: "{\"1\":10021,\"3\":10045,\"7\":null}"
rank: 1001
chongbai_count: 12
leitai_rank: -300000)txt";

// The one row type here with eight fields. bishi_count takes number 7, which in the liansheng and
// xiongba rows belongs to a different field, so the rows cannot share one layout.
const msg::TuhaorankS2C kTuhaorank{.uid = 300,
                                   .userName = "小明",
                                   .userLevel = -1,
                                   .kapais = "{\"1\":10021,\"3\":10045,\"7\":null}",
                                   .rank = 12,
                                   .chongbaiCount = -300000,
                                   .bishiCount = 4021,
                                   .vipLevel = 3};
const char* const kTuhaorankText = R"txt(uid: 300
user_name: "小明"
user_level: -1
kapais: "{\"1\":10021,\"3\":10045,\"7\":null}"
rank: 12
chongbai_count: -300000
bishi_count: 4021
vip_level: 3)txt";

// The lists travel as JSON text inside plain strings. "[]" is thus a two-character value and not
// an empty field, and the quoted "5" in lianshenChongbai must stay distinct from the bare 5 in
// tuhaoChongbai.
const msg::RankoptS2C kRankopt{.levelChongbai = "[12,88]",
                               .leitaiChongbai = "[]",
                               .tuhaoChongbai = "[5]",
                               .lianshenChongbai = "[\"5\"]",
                               .tuhaoBishi = "[4021]",
                               .isHide = 0};
const char* const kRankoptText = R"txt(level_chongbai: "[12,88]"
leitai_chongbai: "[]"
tuhao_chongbai: "[5]"
lianshen_chongbai: "[\"5\"]"
tuhao_bishi: "[4021]"
is_hide: 0)txt";

// The table is built on the first call, when the constants above are already initialised, and
// later calls return the same vector. The first entry points into the request envelope, the others
// into the reply envelope, so the direction has to match the message.
const std::vector<PartCase>& cases() {
    static const std::vector<PartCase> all = {
        parttest::socialPart<msg::ChongbaiOrBishiC2S>("ChongbaiOrBishiC2S", 39, "cb", &msg::VossaC2SProto::cb,
                                                      kChongbaiOrBishiRequestText, kChongbaiOrBishiRequest),
        parttest::socialPart<msg::DengjirankS2C>("DengjirankS2C", 41, "dengjiranks",
                                                 &msg::VossaS2CProto::dengjiranks, kDengjirankText,
                                                 kDengjirank),
        parttest::socialPart<msg::LianshengrankS2C>("LianshengrankS2C", 42, "lianshengranks",
                                                    &msg::VossaS2CProto::lianshengranks, kLianshengrankText,
                                                    kLianshengrank),
        parttest::socialPart<msg::XiongbarankS2C>("XiongbarankS2C", 43, "xiongbaranks",
                                                  &msg::VossaS2CProto::xiongbaranks, kXiongbarankText,
                                                  kXiongbarank),
        parttest::socialPart<msg::TuhaorankS2C>("TuhaorankS2C", 44, "tuhaoranks",
                                                &msg::VossaS2CProto::tuhaoranks, kTuhaorankText, kTuhaorank),
        parttest::socialPart<msg::RankoptS2C>("RankoptS2C", 45, "rankopt", &msg::VossaS2CProto::rankopt,
                                              kRankoptText, kRankopt),
    };
    return all;
}

}  // namespace

TEST(RankMessages, MatchProtocAndRideOnTheirEnvelopeFields) {
    parttest::runCases(cases());
}

// Pins number, wire name and struct name together. The spellings are uneven and must stay so:
// lianshen_chongbai has no g where liansheng_count has one, and userId is camel case even as a
// wire name.
TEST(RankMessages, KeepTheServersSpellingsAndNames) {
    parttest::expectNames({
        {&msg::RankoptS2C::table, "RankoptS2C", 4, "lianshen_chongbai", "lianshenChongbai"},
        {&msg::RankoptS2C::table, "RankoptS2C", 6, "is_hide", "isHide"},
        {&msg::TuhaorankS2C::table, "TuhaorankS2C", 7, "bishi_count", "bishiCount"},
        {&msg::TuhaorankS2C::table, "TuhaorankS2C", 8, "vip_level", "vipLevel"},
        {&msg::XiongbarankS2C::table, "XiongbarankS2C", 7, "leitai_rank", "leitaiRank"},
        {&msg::LianshengrankS2C::table, "LianshengrankS2C", 7, "liansheng_count", "lianshengCount"},
        {&msg::DengjirankS2C::table, "DengjirankS2C", 6, "chongbai_count", "chongbaiCount"},
        {&msg::ChongbaiOrBishiC2S::table, "ChongbaiOrBishiC2S", 1, "userId", "userId"},
    });
    // The name rows cover chosen fields only; the count also catches a field added to or dropped
    // from this table.
    EXPECT_EQ(msg::DengjirankS2C::table().fields().size(), 6u);
}

namespace {

// The rankings window's reply: a row of every board and the day's worship state.
msg::VossaS2CProto rankReply() {
    // Starts from the shared successful reply for this handler, then fills in the ranking parts on
    // top.
    msg::VossaS2CProto reply = parttest::successfulReply("GetLevelHonorListHandler");
    // The second row sets only uid and rank, so the sample also covers a row whose other fields
    // were left out, next to a full one.
    reply.dengjiranks = {kDengjirank, msg::DengjirankS2C{.uid = 88, .rank = 2}};
    reply.lianshengranks = {kLianshengrank};
    reply.xiongbaranks = {kXiongbarank};
    reply.tuhaoranks = {kTuhaorank};
    reply.rankopt = kRankopt;
    return reply;
}

}  // namespace

TEST(RankMessages, ReplyCorpusSampleIsOurEncoding) {
    const proto::Bytes sample = parttest::replyCorpusSample("rank");
    // Compares bytes, so field order and presence count as well as values. Editing a row used in
    // rankReply() makes this fail until the stored sample agrees.
    EXPECT_EQ(sample, proto::encode(rankReply()));
    // The opposite direction: decoding the stored bytes must rebuild the same struct, including
    // which fields are absent.
    EXPECT_TRUE(proto::decode<msg::VossaS2CProto>(sample) == rankReply());
}
