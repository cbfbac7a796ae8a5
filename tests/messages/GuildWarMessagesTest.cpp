/*
 * Checks the four guild war reply messages against two references: protoc's text form and a stored
 * reply sample. A struct constant and a text constant describe the same values for each message,
 * and cases() pairs them with the envelope field that carries the message. The struct constants
 * also go into guildWarReply(), so editing one affects both the protoc comparison and the bytes
 * expected from the sample.
 */
#include "messages/GuildWarMessages.h"

#include <gtest/gtest.h>

#include "messages/PartCheck.h"

namespace {

using parttest::PartCase;
using proto::Int64;
using proto::UInt64;

// Each message with every field set, as our struct and in protoc's text form.
const msg::BaomingbanghuiS2C kBaomingbanghui{.bid = 12,
                                             .personNum = -300000,
                                             .banghuiName = "龙腾四海",
                                             .banghuiLevel = 3,
                                             .banghuiIcon = 7,
                                             .huizhangName = "龙王",
                                             .huizhangUid = 300};
// Has to state the same values as the struct above, under the schema's snake_case names. The name
// 龙腾四海 is four characters but twelve UTF-8 bytes, and protobuf length prefixes count bytes, so its
// prefix is 12, not 4.
const char* const kBaomingbanghuiText = R"txt(bid: 12
person_num: -300000
banghui_name: "龙腾四海"
banghui_level: 3
banghui_icon: 7
huizhang_name: "龙王"
huizhang_uid: 300)txt";

// The jifen of 0 is set on purpose, with "jifen: 0" in the text below: a field set to zero is not
// the same as an unset one. The personNum is 2^31 - 1, the largest signed 32-bit value.
const msg::BanghuizhanjifenS2C kBanghuizhanjifen{.rank = 7,
                                                 .jifen = 0,
                                                 .bid = 300,
                                                 .personNum = 2147483647,
                                                 .banghuiName = "龙腾四海",
                                                 .banghuiLevel = 1001,
                                                 .banghuiIcon = 12,
                                                 .huizhangName = "龙王",
                                                 .huizhangUid = 4021};
const char* const kBanghuizhanjifenText = R"txt(rank: 7
jifen: 0
bid: 300
person_num: 2147483647
banghui_name: "龙腾四海"
banghui_level: 1001
banghui_icon: 12
huizhang_name: "龙王"
huizhang_uid: 4021)txt";

const msg::BanghuizhandetailS2C kBanghuizhandetail{
    .tid = 2147483647, .banghuiName = "龙腾四海", .order = 1001, .result = 12};
const char* const kBanghuizhandetailText = R"txt(tid: 2147483647
banghui_name: "龙腾四海"
order: 1001
result: 12)txt";

const msg::GerenzhanjiS2C kGerenzhanji{
    .uid = 300, .uname = "勇者", .killNum = -1, .totalDemage = 1001, .lingjiangStatus = 12};
// The spelling total_demage must stay, since protoc looks fields up by their schema name and
// rejects text that uses an unknown one.
const char* const kGerenzhanjiText = R"txt(uid: 300
uname: "勇者"
kill_num: -1
total_demage: 1001
lingjiang_status: 12)txt";

const std::vector<PartCase>& cases() {
    // Built on the first call, which comes from a running test, so the constants above are already
    // initialised. The compiler checks the message type and the member pointer, but not the quoted
    // names or the numbers, so a wrong one shows up only when the test runs.
    static const std::vector<PartCase> all = {
        parttest::socialPart<msg::BaomingbanghuiS2C>("BaomingbanghuiS2C", 68, "baomingbanghuis",
                                                     &msg::VossaS2CProto::baomingbanghuis,
                                                     kBaomingbanghuiText, kBaomingbanghui),
        parttest::socialPart<msg::BanghuizhanjifenS2C>("BanghuizhanjifenS2C", 69, "banghuizhanjifens",
                                                       &msg::VossaS2CProto::banghuizhanjifens,
                                                       kBanghuizhanjifenText, kBanghuizhanjifen),
        parttest::socialPart<msg::BanghuizhandetailS2C>("BanghuizhandetailS2C", 70, "banghuizhandetails",
                                                        &msg::VossaS2CProto::banghuizhandetails,
                                                        kBanghuizhandetailText, kBanghuizhandetail),
        parttest::socialPart<msg::GerenzhanjiS2C>("GerenzhanjiS2C", 71, "gerenzhanjis",
                                                  &msg::VossaS2CProto::gerenzhanjis, kGerenzhanjiText,
                                                  kGerenzhanji),
    };
    return all;
}

}  // namespace

TEST(GuildWarMessages, MatchProtocAndRideOnTheirEnvelopeFields) {
    parttest::runCases(cases());
}

TEST(GuildWarMessages, KeepTheServersSpellingsAndNames) {
    // A row gives the field table, the message name, the field number, the schema name and the C++
    // name. One-word names such as uname and bid are the same on both sides; total_demage becomes
    // totalDemage with its spelling kept.
    parttest::expectNames({
        {&msg::GerenzhanjiS2C::table, "GerenzhanjiS2C", 4, "total_demage", "totalDemage"},
        {&msg::GerenzhanjiS2C::table, "GerenzhanjiS2C", 5, "lingjiang_status", "lingjiangStatus"},
        {&msg::GerenzhanjiS2C::table, "GerenzhanjiS2C", 2, "uname", "uname"},
        {&msg::BanghuizhanjifenS2C::table, "BanghuizhanjifenS2C", 3, "bid", "bid"},
        {&msg::BanghuizhandetailS2C::table, "BanghuizhandetailS2C", 3, "order", "order"},
        {&msg::BaomingbanghuiS2C::table, "BaomingbanghuiS2C", 7, "huizhang_uid", "huizhangUid"},
    });
}

namespace {

// The reward window's reply: the score board and the personal records, with the
// sign-up list and the match reports of the same war.
msg::VossaS2CProto guildWarReply() {
    msg::VossaS2CProto reply = parttest::successfulReply("BanghuiResultListHandler");
    reply.baomingbanghuis = {kBaomingbanghui};
    // The second entry sets only three fields. The others stay unset and add no bytes, so the
    // sample holds a full and a sparse entry of the same list, in this order.
    reply.banghuizhanjifens = {kBanghuizhanjifen, msg::BanghuizhanjifenS2C{.rank = 2, .jifen = 90, .bid = 8}};
    reply.banghuizhandetails = {kBanghuizhandetail,
                                msg::BanghuizhandetailS2C{.tid = 2, .order = 1, .result = 0}};
    reply.gerenzhanjis = {kGerenzhanji};
    return reply;
}

}  // namespace

TEST(GuildWarMessages, ReplyCorpusSampleIsOurEncoding) {
    const proto::Bytes sample = parttest::replyCorpusSample("guild_war");
    // The comparison is byte for byte, so a changed value, an added field or a reordered list
    // entry in guildWarReply() needs a new guild_war sample as well.
    EXPECT_EQ(sample, proto::encode(guildWarReply()));
    // Covers the reading side, which the byte comparison above does not touch.
    EXPECT_TRUE(proto::decode<msg::VossaS2CProto>(sample) == guildWarReply());
}
