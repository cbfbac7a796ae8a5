/*
 * Checks the friend, chat and ban-record parts against protoc, fixes their spellings and compares
 * a full reply with a stored sample. Constants hold a filled struct and its protobuf text, and
 * cases() ties each pair to its envelope field for runCases(). The same reply constants go into
 * friendReply(), so editing one affects both the protoc comparison and the corpus sample.
 */
#include "messages/FriendMessages.h"

#include <gtest/gtest.h>

#include "messages/PartCheck.h"

namespace {

using parttest::PartCase;
using proto::Int64;
using proto::UInt64;

// Each message with every field set, as our struct and in protoc's text form.
const msg::FriendC2S kFriendRequest{.id = 0, .name = "小明", .accountId = ""};
// id is 0 and accountId is empty, yet both are listed, because a field that is set to its default
// must still be written.
const char* const kFriendRequestText = R"txt(id: 0
name: "小明"
accountId: "")txt";

const msg::ChatC2S kChatRequest{.info = "大家好 <3 & \"hi\""};
const char* const kChatRequestText = R"txt(info: "大家好 <3 & \"hi\"")txt";

// The card list is JSON carried in a string, so the null inside it is plain text to the encoder.
const msg::FriendS2C kFriend{.uid = 0,
                             .userName = "小明",
                             .userLevel = 2147483647,
                             .modifyType = -1,
                             .userRank = 1001,
                             .kapais = "{\"1\":10021,\"3\":10045,\"7\":null}"};
const char* const kFriendText = R"txt(uid: 0
user_name: "小明"
user_level: 2147483647
modify_type: -1
user_rank: 1001
kapais: "{\"1\":10021,\"3\":10045,\"7\":null}")txt";

const msg::ChatS2C kChat{.chatInfo =
                             "{\"level\":12,\"name\":\"小明\",\"time\":1700000000123,\"uid\":4021,\"vip\":3,"
                             "\"info\":\"<b>&amp;</b>\",\"zoneId\":2,\"pos\":1}",
                         .modifyType = -1,
                         .id = UInt64::fromValue(9007199254740993u)};
// The raw literal leaves each \" for the text parser to unescape, while the struct's ordinary
// literal has the compiler do it; both end as the same JSON. The id 9007199254740993 is 2^53 + 1,
// which a double would round to 9007199254740992.
const char* const kChatText =
    R"txt(chat_info: "{\"level\":12,\"name\":\"小明\",\"time\":1700000000123,\"uid\":4021,\"vip\":3,\"info\":\"<b>&amp;</b>\",\"zoneId\":2,\"pos\":1}"
modify_type: -1
id: 9007199254740993)txt";

const msg::JinyanS2C kJinyan{.startTime = UInt64::fromValue(4294967296u),
                             .endTime = UInt64::fromValue(0u),
                             .jinyanShijie = 7,
                             .jinyanBanghui = 0,
                             .desc = "刷屏 \"广告\" \\ 违规"};
// The doubled backslash in desc is one backslash after the text parser has read it, the same as in
// the struct.
const char* const kJinyanText = R"txt(start_time: 4294967296
end_time: 0
jinyan_shijie: 7
jinyan_banghui: 0
desc: "刷屏 \"广告\" \\ 违规")txt";

const std::vector<PartCase>& cases() {
    // The number and name belong to the envelope field, and the member pointer selects the request
    // or reply envelope. The list is built on the first call, which happens inside a test, after
    // the constants above have been initialised.
    static const std::vector<PartCase> all = {
        parttest::socialPart<msg::FriendC2S>("FriendC2S", 17, "friend", &msg::VossaC2SProto::friend_,
                                             kFriendRequestText, kFriendRequest),
        parttest::socialPart<msg::ChatC2S>("ChatC2S", 33, "chat", &msg::VossaC2SProto::chat, kChatRequestText,
                                           kChatRequest),
        parttest::socialPart<msg::FriendS2C>("FriendS2C", 22, "friends", &msg::VossaS2CProto::friends,
                                             kFriendText, kFriend),
        parttest::socialPart<msg::ChatS2C>("ChatS2C", 36, "chats", &msg::VossaS2CProto::chats, kChatText,
                                           kChat),
        parttest::socialPart<msg::JinyanS2C>("JinyanS2C", 65, "jinyan", &msg::VossaS2CProto::jinyan,
                                             kJinyanText, kJinyan),
    };
    return all;
}

}  // namespace

TEST(FriendMessages, MatchProtocAndRideOnTheirEnvelopeFields) {
    parttest::runCases(cases());
}

TEST(FriendMessages, KeepTheServersSpellingsAndNames) {
    parttest::expectNames({
        {&msg::FriendC2S::table, "FriendC2S", 3, "accountId", "accountId"},
        {&msg::FriendS2C::table, "FriendS2C", 4, "modify_type", "modifyType"},
        {&msg::FriendS2C::table, "FriendS2C", 5, "user_rank", "userRank"},
        {&msg::JinyanS2C::table, "JinyanS2C", 3, "jinyan_shijie", "jinyanShijie"},
        {&msg::JinyanS2C::table, "JinyanS2C", 5, "desc", "desc"},
        {&msg::ChatS2C::table, "ChatS2C", 3, "id", "id"},
    });
    // The envelope's `friend` is a C++ keyword: the member is friend_, the names are the protocol's.
    msg::VossaC2SProto envelope;
    // Assigning a message makes the part present. The lookup below uses 17, the number that
    // cases() gives for this part.
    envelope.friend_ = msg::FriendC2S{.name = "小明"};
    EXPECT_TRUE(envelope.hasFriend());
    EXPECT_EQ(msg::VossaC2SProto::table().find(17)->name, std::string("friend"));
}

// The chat text is required, so an empty message still gives tag 0x0A and length 0. The friend id
// shows the opposite for unset optional fields: 4021 = 31 * 128 + 53 gives 0xB5, 0x1F, and name
// and accountId leave no bytes.
TEST(FriendMessages, TheChatLineIsAlwaysWritten) {
    EXPECT_EQ(proto::encode(msg::ChatC2S{}), (proto::Bytes{0x0A, 0x00}));
    // A friend operation carries only the field its builder set.
    EXPECT_EQ(proto::encode(msg::FriendC2S{.id = 4021}), (proto::Bytes{0x08, 0xB5, 0x1F}));
}

namespace {

// A reply to a world chat send: new lines, a friend entry that retires a friendship,
// and the ban record.
msg::VossaS2CProto friendReply() {
    // Builds a new reply on each call, so the encoding check and the decoding check below do not
    // share an object.
    msg::VossaS2CProto reply = parttest::successfulReply("ActionChatHandler");
    reply.friends = {kFriend, msg::FriendS2C{.uid = 77, .modifyType = -1}};
    reply.chats = {kChat};
    reply.jinyan = kJinyan;
    return reply;
}

}  // namespace

TEST(FriendMessages, ReplyCorpusSampleIsOurEncoding) {
    const proto::Bytes sample = parttest::replyCorpusSample("friend");
    // Equal bytes alone would not reveal a field that the encoder drops if the sample had been
    // made with that encoder. Decoding the sample and comparing it with the full struct does.
    EXPECT_EQ(sample, proto::encode(friendReply()));
    EXPECT_TRUE(proto::decode<msg::VossaS2CProto>(sample) == friendReply());
}
