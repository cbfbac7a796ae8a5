// The devserver's mail: the account's mailbox beside the world's mail to it,
// a reward mail's attachments given once, the players' mail sent into the
// world, and each refusal with its code.
#include "devserver/MailOps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"
#include "devserver/World.h"
#include "proto/Codec.h"

namespace {

using namespace devserver;

// Takes the request by value and completes that copy, so a builder's result can be passed straight
// in. Refusals also answer with status 200.
msg::VossaS2CProto send(const GameServer& game, msg::VossaC2SProto request) {
    request.protoId = 10001;
    request.authkey = "key";
    const proto::Bytes bytes = proto::encode(request);
    const BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

msg::VossaC2SProto named(const std::string& handler) {
    msg::VossaC2SProto request;
    request.req = handler;
    return request;
}

// Asks for a mail to be marked as handled, which for a reward mail also collects its attachment.
// The id here has 32 bits, so a larger mail id cannot be named through this helper.
msg::VossaC2SProto handle(std::int32_t id) {
    msg::VossaC2SProto request = named("HandleMailHandler");
    request.mailHandle.emplace().mailId = id;
    request.mailHandle->hanleStatus = 1;
    return request;
}

// Gives the receiver and the text but no sender, which the server adds itself. The receiver's name
// is the same for every uid, so delivery must go by the uid.
msg::VossaC2SProto mailTo(std::int32_t uid, std::string text) {
    msg::VossaC2SProto request = named("SendMailHandler");
    msg::MailSendC2S& part = request.mailSend.emplace();
    part.receiveUserId = uid;
    part.receiveUserName = "某人";
    part.vars = std::move(text);
    return request;
}

PlayerState mailPlayer() {
    PlayerState player = defaultPlayer();
    addMailChapterState(player);
    return player;
}

// Finds a mail by id, or gives nullptr when the reply has no list or no such mail. The pointer
// leads into the reply, so it must not be used after that reply is assigned anew.
const msg::MailS2C* find(const msg::VossaS2CProto& reply, std::int64_t id) {
    if (!reply.mails) return nullptr;
    const auto it = std::find_if(reply.mails->begin(), reply.mails->end(),
                                 [id](const msg::MailS2C& m) { return m.id.value().value() == id; });
    return it == reply.mails->end() ? nullptr : &*it;
}

TEST(MailOpsTest, TheListHoldsTheAccountsMailboxAndTheWorldsMailToIt) {
    const GameServer game(mailPlayer());
    const msg::VossaS2CProto reply = send(game, named("GetMailHandler"));
    ASSERT_EQ(reply.retCode, 1);
    // The last id is 5 above 2 to the power of 31, so it would not survive a signed 32-bit field
    // anywhere on the way.
    for (const std::int64_t id : {9ll, 10ll, 11ll, 12ll, 2147483653ll}) EXPECT_TRUE(find(reply, id)) << id;
    EXPECT_EQ(find(reply, 12)->modifyType.value(), 0) << "handled before";
    // The roster's two mails to the established player, from their senders.
    const msg::MailS2C* roster = find(reply, kWorldMailIdBase + 1);
    ASSERT_TRUE(roster);
    EXPECT_EQ(roster->type.value(), kPlayerMail);
    EXPECT_EQ(roster->senderUid.value(), 20002);
    EXPECT_FALSE(roster->sender.value_or("").empty());
    ASSERT_TRUE(reply.extrdata);
    // Four new mails of the mailbox (9, 10, 11 and 2147483653) and the world's two. Mail 12 is
    // listed but not counted, as it was handled before.
    EXPECT_EQ(reply.extrdata->mailCount.value(), 6);
}

TEST(MailOpsTest, HandlingAMailMarksItAndGivesAnAttachmentOnce) {
    const GameServer game(mailPlayer());
    // Taken from the default player, so it also relies on the mail chapter leaving the copper
    // unchanged.
    const std::int32_t money = defaultPlayer().user.userMoney.value();
    msg::VossaS2CProto reply = send(game, handle(10));
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_TRUE(find(reply, 10));
    EXPECT_EQ(find(reply, 10)->modifyType.value(), 0);
    ASSERT_TRUE(reply.user);
    EXPECT_EQ(reply.user->userMoney.value(), money + 5000);
    ASSERT_TRUE(reply.items);
    ASSERT_TRUE(reply.cards);
    EXPECT_EQ(reply.cards->size(), 1u);
    EXPECT_EQ(reply.cards->front().xid.value(), 102);
    EXPECT_EQ(reply.extrdata->mailCount.value(), 5);

    // Again: handled already, nothing more given.
    reply = send(game, handle(10));
    ASSERT_EQ(reply.retCode, 1);
    // Handling a mail twice is no error, so only the missing user and cards show that the
    // attachment was not given again.
    EXPECT_FALSE(reply.user);
    EXPECT_FALSE(reply.cards);

    // A system mail and a world mail are only marked.
    reply = send(game, handle(9));
    EXPECT_EQ(reply.retCode, 1);
    EXPECT_FALSE(reply.user);
    reply = send(game, handle(static_cast<std::int32_t>(kWorldMailIdBase + 2)));
    ASSERT_EQ(reply.retCode, 1);
    EXPECT_EQ(find(reply, kWorldMailIdBase + 2)->modifyType.value(), 0);
    // From 5, the system mail and the world mail take it to 3; the repeated handling of mail 10
    // lowered nothing.
    EXPECT_EQ(reply.extrdata->mailCount.value(), 3);

    EXPECT_EQ(send(game, handle(77)).retCode, kMailUnknownCode);
}

// The home screen's poll, the game's first reply and the mailbox count the
// same new mails, so the badge falls by one with each mail read.
TEST(MailOpsTest, EveryReplyCountsTheSameNewMailsAndReadingLowersThem) {
    const GameServer game(mailPlayer());
    // Asks all three handlers on the same server. Fetching the list marks nothing as read,
    // otherwise a second round would count fewer.
    const auto counts = [&game] {
        return std::vector<std::int32_t>{
            send(game, named("GetServerNoticeHandler")).extrdata->mailCount.value(),
            send(game, named("GetUserInitHandler")).extrdata->mailCount.value(),
            send(game, named("GetMailHandler")).extrdata->mailCount.value()};
    };
    EXPECT_EQ(counts(), (std::vector<std::int32_t>{6, 6, 6}));
    std::int32_t expected = 6;
    // Ids from the mailbox and one from the world, since both kinds must lower the same count.
    for (const std::int64_t id : {9ll, 11ll, static_cast<long long>(kWorldMailIdBase + 1)}) {
        // Google Test evaluates the argument once, so the decrement inside the macro happens once
        // for each mail.
        EXPECT_EQ(send(game, handle(static_cast<std::int32_t>(id))).extrdata->mailCount.value(), --expected)
            << id;
        EXPECT_EQ(counts(), (std::vector<std::int32_t>(3, expected))) << id;
    }
}

// A player's mail names its sender as the roster does.
TEST(MailOpsTest, APlayersMailNamesItsSenderAsTheRosterDoes) {
    const World world = readWorld();
    for (const msg::MailS2C& m : scriptedMails()) {
        // Other kinds of mail are skipped, as only a player's mail must have its sender in the
        // roster.
        if (m.type.value() != kPlayerMail) continue;
        const RosterPlayer* sender = world.rosterPlayer(m.senderUid.value());
        ASSERT_TRUE(sender) << m.senderUid.value();
        EXPECT_EQ(m.sender.value_or(""), sender->name);
    }
}

TEST(MailOpsTest, AMailSentReachesItsReceiversMailbox) {
    GameServer game(mailPlayer());
    // An empty text is refused with the same code as an unknown mail, although the receiver
    // exists; a receiver nobody knows has a code of its own.
    EXPECT_EQ(send(game, mailTo(20002, "")).retCode, kMailUnknownCode);
    EXPECT_EQ(send(game, mailTo(424242, "你好")).retCode, kMailNoReceiverCode);
    ASSERT_EQ(send(game, mailTo(20002, "明日见")).retCode, 1);
    bool delivered = false;
    // Looks into the world itself, since this server answers for the sending account and not for
    // the receiver.
    game.editWorld([&delivered](World& world) {
        // The flag becomes true only for a mail with the right receiver, sender and text that also
        // carries a time.
        for (const Mail& m : world.mails)
            if (m.to == 20002 && m.from == 10001 && m.text == "明日见") delivered = m.time > 0;
    });
    EXPECT_TRUE(delivered);
}

}  // namespace
