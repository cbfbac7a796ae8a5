/*
 * Lists, handles and sends mail from two stores: the account's own mailbox, whose records are kept
 * ready for the reply, and the world's mails, turned into such records when answered. World ids
 * are shifted by a base, and the handle request finds its mail by the same shifted id. Listing and
 * handling end with a fresh count of unhandled mails, taken after the change; sending answers no
 * count.
 */
#include "devserver/MailOps.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/PlayerState.h"
#include "devserver/World.h"

namespace devserver {

namespace {

std::uint64_t nowOf(const msg::VossaS2CProto& reply) {
    return reply.timeStamp.value();
}

msg::MailS2C mail(std::int64_t id, std::int32_t type, std::string title, std::string body,
                  std::uint64_t sendTime) {
    msg::MailS2C m;
    m.id = proto::Int64::fromValue(id);
    m.type = type;
    m.title = std::move(title);
    m.cotent = std::move(body);
    m.sendTime = proto::UInt64::fromValue(sendTime);
    m.modifyType = 1;
    return m;
}

// A world mail as the receiver's mailbox lists it.
msg::MailS2C worldRecord(const Mail& m, const World& world) {
    // A sender missing from the roster is shown by the name stored with the mail, which send fills
    // in.
    const RosterPlayer* sender = world.rosterPlayer(m.from);
    // The roster's mails carry no time: a day before the scripted mailbox's.
    constexpr std::uint64_t kRosterMailTime = 1798450200000ull;
    msg::MailS2C record =
        mail(kWorldMailIdBase + m.id, kPlayerMail, m.title, m.text, m.time ? m.time : kRosterMailTime);
    record.sender = sender ? sender->name : m.fromName;
    record.senderUid = m.from;
    record.modifyType = m.read ? 0 : 1;
    return record;
}

void answerCount(const PlayerState& player, const World& world, msg::VossaS2CProto& reply) {
    reply.extrdata.emplace().mailCount = newMailCount(player, world);
}

void list(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    // The mailbox is copied into the reply, so the world's mails added below do not enter the
    // player's own state.
    auto& mails = reply.mails.emplace(player.mailbox);
    for (const Mail& m : world.mails)
        if (m.to == player.userId) mails.push_back(worldRecord(m, world));
    answerCount(player, world, reply);
}

void handle(const msg::VossaC2SProto& request, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    const std::int64_t id = request.mailHandle ? request.mailHandle->mailId.value() : 0;
    const auto own = std::find_if(player.mailbox.begin(), player.mailbox.end(),
                                  [id](const msg::MailS2C& m) { return m.id.value().value() == id; });
    if (own != player.mailbox.end()) {
        // The reward is paid only while the mail is unhandled. The mark is cleared after this
        // test, so handling the same mail again answers it but grants nothing.
        if (own->modifyType.value() > 0 && own->type.value() == kRewardMail)
            grantRewardText(own->rewards.value_or(""), player, reply);
        own->modifyType = 0;
        reply.mails.emplace().push_back(*own);
        answerCount(player, world, reply);
        return;
    }
    // The receiver is matched as well as the id, so another player's mail is refused like an
    // unknown one. World mail 3 is asked for as 1000003.
    const auto shared = std::find_if(world.mails.begin(), world.mails.end(), [&](const Mail& m) {
        return m.to == player.userId && kWorldMailIdBase + m.id == id;
    });
    if (shared == world.mails.end()) {
        reply.retCode = kMailUnknownCode;
        return;
    }
    // Marked before the record and the count are made, so both already show it as read.
    shared->read = true;
    reply.mails.emplace().push_back(worldRecord(*shared, world));
    answerCount(player, world, reply);
}

void send(const msg::VossaC2SProto& request, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    const msg::MailSendC2S part = request.mailSend.value_or(msg::MailSendC2S{});
    const std::string text = part.vars.value_or("");
    if (text.empty()) {
        reply.retCode = kMailUnknownCode;
        return;
    }
    const std::int32_t to = part.receiveUserId.value();
    if (!world.rosterPlayer(to)) {
        reply.retCode = kMailNoReceiverCode;
        return;
    }
    world.sendMail(player.userId, to, "", text);
    // The clock is the reply's own time stamp, which has to be set before the handler runs. The
    // last entry is taken for the mail just sent, so sendMail has to append.
    world.mails.back().time = nowOf(reply);
    world.mails.back().fromName = player.name;
}

}  // namespace

std::int32_t newMailCount(const PlayerState& player, const World& world) {
    // In the scripted mailbox four of the five mails count, as one starts handled.
    const auto own = std::count_if(player.mailbox.begin(), player.mailbox.end(),
                                   [](const msg::MailS2C& m) { return m.modifyType.value() > 0; });
    return static_cast<std::int32_t>(own) + world.unreadMail(player.userId);
}

std::vector<msg::MailS2C> scriptedMails() {
    // 2026-12-29 09:30 UTC, a day before the road's clock.
    constexpr std::uint64_t sent = 1798536600000ull;
    std::vector<msg::MailS2C> box;
    box.push_back(mail(9, kSystemMail, "维护公告", "今日凌晨服务器完成维护，感谢各位主公的耐心等待。", sent));
    msg::MailS2C reward = mail(10, kRewardMail, "维护补偿", "维护补偿已送达，请查收附件。", sent + 60000);
    reward.rewards = R"({"money":5000,"cash":50,"item":"{\"1001\":2,\"4003\":1}","kapai":"{\"102\":1}"})";
    box.push_back(reward);
    msg::MailS2C player = mail(11, kPlayerMail, "", "明日擂台，不见不散！", sent + 120000);
    player.sender = "令狐冲";
    player.senderUid = 20002;
    box.push_back(player);
    msg::MailS2C handled = mail(12, kSystemMail, "旧公告", "这封邮件已经处理过了。", sent - 86400000);
    handled.modifyType = 0;
    box.push_back(handled);
    // The id is 2^31 + 5, so code that cut it to a signed 32-bit number would get a negative one.
    box.push_back(mail(2147483653ll, kSystemMail, "跨服公告", "跨服擂台下周开启，敬请期待。", sent + 180000));
    return box;
}

void addMailChapterState(PlayerState& player) {
    player.mailbox = scriptedMails();
}

void addMailOps(GameServer& server) {
    server.setWorldOp("GetMailHandler", list);
    server.setWorldOp("HandleMailHandler", handle);
    server.setWorldOp("SendMailHandler", send);
}

}  // namespace devserver
