/*
 * Checks the guild chat line, the red packets and the two logs that go with them. Struct and text
 * constants are joined to their envelope fields in cases(), which runCases() compares with protoc,
 * and the reply constants are used again in guildChatReply() for the corpus sample. Other tests
 * fix the exact spellings and the bytes of the required chat text.
 */
#include "messages/GuildChatMessages.h"

#include <gtest/gtest.h>

#include "messages/PartCheck.h"

namespace {

using parttest::PartCase;
using proto::Int64;
using proto::UInt64;

// Each message with every field set, as our struct and in protoc's text form.
const msg::BanghuiChatC2S kBanghuiChatRequest{.info = "大家好 <3 & \"hi\""};
// The markup characters have to come through as they are; only the quotes are escaped, and that
// escaping belongs to the text form.
const char* const kBanghuiChatRequestText = R"txt(info: "大家好 <3 & \"hi\"")txt";

// The id is 2^64 - 1, the largest unsigned 64-bit value. Handled as signed it would read as -1,
// and a double would round it up to 2^64.
const msg::BanghuichatS2C kBanghuichat{.chatInfo =
                                           "{\"level\":12,\"name\":\"小明\",\"time\":1700000000123,\"uid\":"
                                           "4021,\"vip\":3,\"info\":\"<b>&amp;</b>\",\"zoneId\":2,\"pos\":1}",
                                       .modifyType = -1,
                                       .id = UInt64::fromValue(18446744073709551615u)};
const char* const kBanghuichatText =
    R"txt(chat_info: "{\"level\":12,\"name\":\"小明\",\"time\":1700000000123,\"uid\":4021,\"vip\":3,\"info\":\"<b>&amp;</b>\",\"zoneId\":2,\"pos\":1}"
modify_type: -1
id: 18446744073709551615)txt";

const msg::HongbaoS2C kHongbao{.id = 2147483647, .userName = "小明", .leftCount = 1001, .chongzhiCash = 12};
const char* const kHongbaoText = R"txt(id: 2147483647
user_name: "小明"
left_count: 1001
chongzhi_cash: 12)txt";

// The member chonghziCash is spelt differently from chongzhiCash in the red packet above. Wire
// name and member follow the same spelling, so the two must not be made uniform.
const msg::ChongzhijiluS2C kChongzhijilu{.id = 2147483647, .userChongzhi = "土豪", .chonghziCash = 1001};
const char* const kChongzhijiluText = R"txt(id: 2147483647
user_chongzhi: "土豪"
chonghzi_cash: 1001)txt";

const msg::LingqujiluS2C kLingqujilu{
    .id = 0, .lingquName = "小红", .lingquCount = 2147483647, .chongzhiName = "龙王"};
// id is 0 but set, so it has to be present in the encoded bytes as well.
const char* const kLingqujiluText = R"txt(id: 0
lingqu_name: "小红"
lingqu_count: 2147483647
chongzhi_name: "龙王")txt";

const std::vector<PartCase>& cases() {
    // The two chat classes differ in the case of one letter, BanghuiChat for the request and
    // Banghuichat for the reply, and use different envelope fields, 54 and 63. Returning a
    // reference is fine because the static list lives until the program ends.
    static const std::vector<PartCase> all = {
        parttest::socialPart<msg::BanghuiChatC2S>("BanghuiChatC2S", 54, "banghuiChat",
                                                  &msg::VossaC2SProto::banghuiChat, kBanghuiChatRequestText,
                                                  kBanghuiChatRequest),
        parttest::socialPart<msg::BanghuichatS2C>("BanghuichatS2C", 63, "banghuichats",
                                                  &msg::VossaS2CProto::banghuichats, kBanghuichatText,
                                                  kBanghuichat),
        parttest::socialPart<msg::HongbaoS2C>("HongbaoS2C", 74, "hongbaos", &msg::VossaS2CProto::hongbaos,
                                              kHongbaoText, kHongbao),
        parttest::socialPart<msg::ChongzhijiluS2C>("ChongzhijiluS2C", 72, "chongzhijilus",
                                                   &msg::VossaS2CProto::chongzhijilus, kChongzhijiluText,
                                                   kChongzhijilu),
        parttest::socialPart<msg::LingqujiluS2C>("LingqujiluS2C", 73, "lingqujilus",
                                                 &msg::VossaS2CProto::lingqujilus, kLingqujiluText,
                                                 kLingqujilu),
    };
    return all;
}

}  // namespace

TEST(GuildChatMessages, MatchProtocAndRideOnTheirEnvelopeFields) {
    parttest::runCases(cases());
}

TEST(GuildChatMessages, KeepTheServersSpellingsAndNames) {
    // Each row gives the table, the class name, the field number, the wire name and the member
    // name. Replies use snake_case on the wire; the request's single word info looks the same
    // either way.
    parttest::expectNames({
        {&msg::ChongzhijiluS2C::table, "ChongzhijiluS2C", 3, "chonghzi_cash", "chonghziCash"},
        {&msg::ChongzhijiluS2C::table, "ChongzhijiluS2C", 2, "user_chongzhi", "userChongzhi"},
        {&msg::HongbaoS2C::table, "HongbaoS2C", 4, "chongzhi_cash", "chongzhiCash"},
        {&msg::LingqujiluS2C::table, "LingqujiluS2C", 4, "chongzhi_name", "chongzhiName"},
        {&msg::BanghuichatS2C::table, "BanghuichatS2C", 1, "chat_info", "chatInfo"},
        {&msg::BanghuiChatC2S::table, "BanghuiChatC2S", 1, "info", "info"},
    });
}

TEST(GuildChatMessages, TheChatLineIsAlwaysWritten) {
    // 0x0A is field 1 with wire type 2 (1 * 8 + 2), then length 3 and the ASCII codes of abc.
    EXPECT_EQ(proto::encode(msg::BanghuiChatC2S{.info = "abc"}),
              (proto::Bytes{0x0A, 0x03, 0x61, 0x62, 0x63}));
    // A required text is written even when empty, and a body without it decodes unset.
    EXPECT_EQ(proto::encode(msg::BanghuiChatC2S{}), (proto::Bytes{0x0A, 0x00}));
    // Decoding does not insist on the required text: empty input is accepted and info reads as an
    // empty string.
    EXPECT_EQ(proto::decode<msg::BanghuiChatC2S>(proto::Bytes{}).info, "");
}

namespace {

// The red-packet window's reply: the packets, both logs and the guild chat lines.
msg::VossaS2CProto guildChatReply() {
    msg::VossaS2CProto reply = parttest::successfulReply("BanghuiRedPacketListHandler");
    // The second chat line sets modifyType to 0 and leaves chatInfo out, so the sample holds a
    // full element next to a sparse one.
    reply.banghuichats = {kBanghuichat, msg::BanghuichatS2C{.modifyType = 0, .id = UInt64::fromValue(7u)}};
    reply.chongzhijilus = {kChongzhijilu};
    reply.lingqujilus = {kLingqujilu};
    // The second packet has leftCount set to 0 and no user name; the zero is written and the name
    // is not.
    reply.hongbaos = {kHongbao, msg::HongbaoS2C{.id = 2, .leftCount = 0}};
    return reply;
}

}  // namespace

TEST(GuildChatMessages, ReplyCorpusSampleIsOurEncoding) {
    const proto::Bytes sample = parttest::replyCorpusSample("guild_chat");
    // The first check covers the encoder, the second the decoder and the equality of whole
    // envelopes.
    EXPECT_EQ(sample, proto::encode(guildChatReply()));
    EXPECT_TRUE(proto::decode<msg::VossaS2CProto>(sample) == guildChatReply());
}
