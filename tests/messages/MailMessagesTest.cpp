/*
 * Checks the two mail requests and the mail reply against protoc's text form, a hand-written
 * 64-bit id and a stored reply sample. The struct and text constants meet in cases(), which names
 * the envelope field for each message. The full mail constant also opens the list in mailReply(),
 * so changing it affects the sample test too.
 */
#include "messages/MailMessages.h"

#include <gtest/gtest.h>

#include "messages/PartCheck.h"

namespace {

using parttest::PartCase;
using proto::Int64;
using proto::UInt64;

// Each message with every field set, as our struct and in protoc's text form.
const msg::MailSendC2S kMailSendRequest{
    .receiveUserId = 300, .receiveUserName = "小红", .mailXid = -1, .vars = "你好abc123"};
// The vars value mixes scripts: two Chinese characters of three UTF-8 bytes each plus six ASCII
// characters give a length of 12 bytes for 8 characters.
const char* const kMailSendRequestText = R"txt(receiveUserId: 300
receiveUserName: "小红"
mailXid: -1
vars: "你好abc123")txt";

const msg::MailHandleC2S kMailHandleRequest{.mailId = 12, .hanleStatus = -300000};
const char* const kMailHandleRequestText = R"txt(mailId: 12
hanleStatus: -300000)txt";

// The id is -(2^32) - 1, whose low 32 bits are all ones, so code that cut it to 32 bits would read
// -1. The rewards string nests JSON inside JSON, and the inner quotes must keep a backslash of
// their own.
const msg::MailS2C kMail{.type = 4021,
                         .title = "<font color=\"#ff0000\">系统通知</font>",
                         .cotent = "恭喜获得奖励\n请查收",
                         .rewards = "{\"money\":500,\"item\":{\"7\":2,\"0\":5},\"kapai\":\"{\\\"12\\\":1}\"}",
                         .sender = "龙王",
                         .senderUid = 2147483647,
                         .sendTime = UInt64::fromValue(0u),
                         .id = Int64::fromValue(-4294967297),
                         .modifyType = 1};
// Protoc removes one level of escaping: \\\" becomes \" and \n becomes a real line break, which
// gives the strings the struct holds.
const char* const kMailText = R"txt(type: 4021
title: "<font color=\"#ff0000\">系统通知</font>"
cotent: "恭喜获得奖励\n请查收"
rewards: "{\"money\":500,\"item\":{\"7\":2,\"0\":5},\"kapai\":\"{\\\"12\\\":1}\"}"
sender: "龙王"
sender_uid: 2147483647
send_time: 0
id: -4294967297
modify_type: 1)txt";

const std::vector<PartCase>& cases() {
    static const std::vector<PartCase> all = {
        parttest::socialPart<msg::MailSendC2S>("MailSendC2S", 34, "mailSend", &msg::VossaC2SProto::mailSend,
                                               kMailSendRequestText, kMailSendRequest),
        parttest::socialPart<msg::MailHandleC2S>("MailHandleC2S", 35, "mailHandle",
                                                 &msg::VossaC2SProto::mailHandle, kMailHandleRequestText,
                                                 kMailHandleRequest),
        parttest::socialPart<msg::MailS2C>("MailS2C", 66, "mails", &msg::VossaS2CProto::mails, kMailText,
                                           kMail),
    };
    return all;
}

}  // namespace

TEST(MailMessages, MatchProtocAndRideOnTheirEnvelopeFields) {
    parttest::runCases(cases());
}

TEST(MailMessages, KeepTheServersSpellingsAndNames) {
    // The spellings cotent and hanleStatus are part of the schema, so correcting them on one side
    // only would break the match.
    parttest::expectNames({
        {&msg::MailS2C::table, "MailS2C", 3, "cotent", "cotent"},
        {&msg::MailS2C::table, "MailS2C", 6, "sender_uid", "senderUid"},
        {&msg::MailS2C::table, "MailS2C", 7, "send_time", "sendTime"},
        {&msg::MailHandleC2S::table, "MailHandleC2S", 2, "hanleStatus", "hanleStatus"},
        {&msg::MailSendC2S::table, "MailSendC2S", 3, "mailXid", "mailXid"},
    });
}

TEST(MailMessages, AMailIdBeyondThirtyTwoBitsReachesTheClientWhole) {
    // id 1234567890123 as an int64 varint.
    const proto::Bytes bytes{0x40, 0xCB, 0x89, 0xEC, 0x8F, 0xF7, 0x23};
    // 0x40 is the tag of field 8 as a varint (8 << 3). The next six bytes hold seven bits each,
    // lowest first, from 0x4B up to 0x23 << 35. Cut to 32 bits the id would be 1912276171.
    const auto mail = proto::decode<msg::MailS2C>(bytes);
    // ASSERT ends the test here if the id is missing, so the dereference below never touches an
    // empty field.
    ASSERT_TRUE(mail.hasId());
    // Exact comparison of doubles works because whole numbers up to 2^53 are represented exactly,
    // and this id is far below that.
    EXPECT_EQ(mail.id->toNumber(), 1234567890123.0);
    EXPECT_EQ(proto::encode(msg::MailS2C{.id = Int64::fromNumber(1234567890123.0)}), bytes);
}

namespace {

// The mailbox's reply: two mails, one of them retired.
msg::VossaS2CProto mailReply() {
    msg::VossaS2CProto reply = parttest::successfulReply("GetMailHandler");
    // The second mail sets only its id and a negative modifyType; the unset fields add no bytes,
    // so the sample also covers a sparse list entry.
    reply.mails = {kMail, msg::MailS2C{.id = Int64::fromValue(88), .modifyType = -1}};
    return reply;
}

}  // namespace

TEST(MailMessages, ReplyCorpusSampleIsOurEncoding) {
    const proto::Bytes sample = parttest::replyCorpusSample("mail");
    // A different value or mail order in mailReply() needs a new mail sample, since the bytes must
    // match exactly.
    EXPECT_EQ(sample, proto::encode(mailReply()));
    EXPECT_TRUE(proto::decode<msg::VossaS2CProto>(sample) == mailReply());
}
