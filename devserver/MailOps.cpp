#include "devserver/MailOps.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>
#include "devserver/GameServer.h"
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

std::int32_t held32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

using Json = nlohmann::json;

// A count from the JSON (a number or its text), 0 unless above 0, held to 32 bits.
std::int64_t countOf(const Json& value) {
    double n = 0;
    if (value.is_number()) {
        n = value.get<double>();
    } else if (value.is_string()) {
        n = std::atof(value.get<std::string>().c_str());
    }
    return n >= 1 ? static_cast<std::int64_t>(std::min(n, double{INT32_MAX})) : 0;
}

std::int64_t amount(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() ? countOf(*it) : 0;
}

// The id-to-count entries of an attachment member, an object or the JSON
// text of one; ids and counts that are not integers above 0 are skipped.
std::vector<std::pair<std::int32_t, std::int32_t>> entries(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return {};
    const Json inner = it->is_string() ? Json::parse(it->get<std::string>(), nullptr, false) : *it;
    const Json* members = &inner;
    if (!members->is_object()) return {};
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (const auto& [idText, count] : members->items()) {
        const std::int64_t id = std::atoll(idText.c_str());
        const std::int64_t n = countOf(count);
        if (id > 0 && id <= INT32_MAX && n > 0) out.emplace_back(static_cast<std::int32_t>(id), held32(n));
    }
    return out;
}

void giveCard(PlayerState& player, std::int32_t kind, msg::VossaS2CProto& reply) {
    double id = 1;
    for (const auto& c : player.cards) id = std::max(id, c.id.value().toNumber() + 1);
    msg::CardS2C card = cardRecord(id, kind, 1, 1 + static_cast<std::int32_t>(id) % 5);
    card.modifyType = 1;
    player.cards.push_back(card);
    if (!reply.cards) reply.cards.emplace();
    reply.cards->push_back(card);
}

// A reward mail's attachments into the player's purse, bag and cards.
void grant(const std::string& rewards, PlayerState& player, msg::VossaS2CProto& reply) {
    const Json object = Json::parse(rewards, nullptr, false);
    if (!object.is_object()) return;
    player.user.userMoney = held32(std::int64_t{player.user.userMoney.value()} + amount(object, "money"));
    player.user.userCash = held32(std::int64_t{player.user.userCash.value()} + amount(object, "cash"));
    msg::UserS2C& user = reply.user.emplace();
    user.userMoney = player.user.userMoney;
    user.userCash = player.user.userCash;
    for (const auto& [xid, count] : entries(object, "item")) {
        auto it = std::find_if(player.items.begin(), player.items.end(),
                               [xid](const msg::ItemS2C& i) { return i.xid.value() == xid; });
        if (it == player.items.end()) {
            player.items.emplace_back().xid = xid;
            it = player.items.end() - 1;
            it->num = 0;
        }
        it->num = held32(std::int64_t{it->num.value()} + count);
        if (!reply.items) reply.items.emplace();
        reply.items->push_back(*it);
    }
    for (const auto& [kind, count] : entries(object, "kapai"))
        for (std::int32_t i = 0; i < std::min(count, 10); ++i) giveCard(player, kind, reply);
}

void answerCount(const PlayerState& player, const World& world, msg::VossaS2CProto& reply) {
    reply.extrdata.emplace().mailCount = newMailCount(player, world);
}

void list(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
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
        if (own->modifyType.value() > 0 && own->type.value() == kRewardMail)
            grant(own->rewards.value_or(""), player, reply);
        own->modifyType = 0;
        reply.mails.emplace().push_back(*own);
        answerCount(player, world, reply);
        return;
    }
    const auto shared = std::find_if(world.mails.begin(), world.mails.end(), [&](const Mail& m) {
        return m.to == player.userId && kWorldMailIdBase + m.id == id;
    });
    if (shared == world.mails.end()) {
        reply.retCode = kMailUnknownCode;
        return;
    }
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
    world.mails.back().time = nowOf(reply);
    world.mails.back().fromName = player.name;
}

}  // namespace

std::int32_t newMailCount(const PlayerState& player, const World& world) {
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
    msg::MailS2C player = mail(11, kPlayerMail, "", "<b>明日擂台</b>，<i>不见不散</i>！", sent + 120000);
    player.sender = "<b>红衣</b>";
    player.senderUid = 20002;
    box.push_back(player);
    msg::MailS2C handled = mail(12, kSystemMail, "旧公告", "这封邮件已经处理过了。", sent - 86400000);
    handled.modifyType = 0;
    box.push_back(handled);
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
