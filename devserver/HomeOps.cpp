#include "devserver/HomeOps.h"

#include "devserver/Grants.h"

namespace devserver {

namespace {

std::uint64_t nowOf(const msg::VossaS2CProto& reply) {
    return reply.timeStamp.value();
}

void harvest(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::uint64_t now = nowOf(reply);
    auto& tree = player.usertree;
    const std::int32_t uses = tree.usableTreeCount.has() ? tree.usableTreeCount.value() : 0;
    if (uses <= 0) {
        reply.retCode = kTreeEmptyCode;
        return;
    }
    if (tree.treeTime.has_value() && tree.treeTime.value().value() > now) {
        reply.retCode = kTreeCoolingCode;
        return;
    }
    const bool cashTree = tree.vipTreeTime.has_value() && tree.vipTreeTime.value().value() > now;
    const std::int32_t level = player.user.userLevel.value();
    const std::int32_t times = player.user.vipLevel.value() >= player.tree.vipDouble ? 2 : 1;
    tree.usableTreeCount = uses - 1;
    tree.treeTime = proto::UInt64::fromValue(now + player.tree.cooldownMs);
    grantMoney(player, (1000 + 100 * level) * times, reply);
    // The purse whole: the cash too, grown only on the cash tree.
    grantCash(player, cashTree ? player.tree.cash * times : 0, reply);
    reply.usertree = tree;
}

// The server's notices; the extras tell of chat lines the player has not
// read and of mail to it not read yet.
void notices(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    reply.tongzhis = world.notices;
    reply.extrdata = sharedExtras(player, world);
}

}  // namespace

msg::ExtrdataS2C sharedExtras(const PlayerState& player, const World& world) {
    // One count of new mail in every reply that carries it: the account's
    // own unread mails and the players' mails to it, as the mailbox's
    // replies count them.
    msg::ExtrdataS2C extras;
    extras.hasNewChat = hasUnreadChat(player, world) ? 1 : 0;
    extras.mailCount = newMailCount(player, world);
    return extras;
}

void addHomeOps(GameServer& server) {
    server.setOp("YaoqianHandler", harvest);
    server.setWorldOp("GetServerNoticeHandler", notices);
}

void addHomeState(PlayerState& player) {
    // Seven login days with days 3, 5 and 8 open; level 9 with levels 5 and 10 open.
    player.rewards.loginRewards = "[3,5,8]";
    player.rewards.levelupRewards = "[5,10]";
    player.banghuiselfdata.bid = 0;
}

}  // namespace devserver
