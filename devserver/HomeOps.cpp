#include "devserver/HomeOps.h"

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
    player.user.userMoney = player.user.userMoney.value() + (1000 + 100 * level) * times;
    if (cashTree) player.user.userCash = player.user.userCash.value() + player.tree.cash * times;
    reply.usertree = tree;
    auto& user = reply.user.emplace();
    user.userMoney = player.user.userMoney;
    user.userCash = player.user.userCash;
}

void notices(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    reply.tongzhis = player.notices;
    msg::ExtrdataS2C extras;
    extras.hasNewChat = player.extrdata.hasNewChat;
    extras.mailCount = player.extrdata.mailCount;
    reply.extrdata = extras;
}

void guildInit(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    if (!player.banghuiselfdata.bid.has() || player.banghuiselfdata.bid.value() <= 0) {
        reply.retCode = kNoGuildCode;
        return;
    }
    reply.banghuiselfdata = player.banghuiselfdata;
}

void guildList(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    reply.banghuiliebiaos = player.banghuiList;
    reply.banghuiselfdata = player.banghuiselfdata;
}

msg::TongzhiS2C notice(std::int32_t id, std::int32_t xid, std::string args) {
    msg::TongzhiS2C n;
    n.id = id;
    n.xid = xid;
    n.args = std::move(args);
    return n;
}

}  // namespace

void addHomeOps(HandlerTable<GameOp>& ops) {
    ops.set("YaoqianHandler", harvest);
    ops.set("GetServerNoticeHandler", notices);
    ops.set("GetBanghuiInitHandler", guildInit);
    ops.set("GetBanghuiListHandler", guildList);
}

void addHomeState(PlayerState& player) {
    // Seven login days with days 3, 5 and 8 open; level 9 with levels 5 and 10 open.
    player.rewards.loginRewards = "[3,5,8]";
    player.rewards.levelupRewards = "[5,10]";
    player.banghuiselfdata.bid = 0;
    msg::BanghuiliebiaoS2C guild;
    guild.bid = 11;
    guild.personNum = 12;
    guild.banghuiName = "逍遥阁";
    guild.banghuiLevel = 2;
    guild.huizhangName = "风清扬";
    player.banghuiList = {guild};
    player.notices = {notice(1, 1, R"(["<font color='#ff0000'>小龙女</font>",101])"),
                      notice(2, 2, R"([1700000000000])")};
}

}  // namespace devserver
