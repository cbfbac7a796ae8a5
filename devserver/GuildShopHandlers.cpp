// The guild shop's and red packets' handlers of the guild family: the
// treasure offer and the purchases of treasures and everyday goods; the
// packets with their two logs, and a packet's claim. The goods mirror the dev data's
// "banghui_shangcheng" and "banghui_shangchengzhenpin" tables; a treasure's
// count is the guild's, an everyday good's the member's. Replies carry the
// records they change.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/GuildWorld.h"
#include "devserver/ItemOps.h"
#include "devserver/PlayerState.h"
#include "devserver/World.h"

namespace devserver {

namespace {

struct Good {
    std::int32_t id;
    const char* kind;
    std::int32_t itemId;
    std::int32_t num;
    bool cash;  // the price in cash, else in contribution
    std::int32_t price;
    std::int32_t limit;
    std::int32_t level;  // the shop level needed
    std::int32_t weight;
};

constexpr Good kDaoju[] = {
    {1, "item", 1001, 1, false, 50, 5, 1, 0},   {2, "item", 1005, 1, false, 200, 2, 2, 0},
    {3, "card", 301, 1, false, 1000, 1, 3, 0},  {4, "pet", 2, 1, true, 500, 1, 4, 0},
    {5, "skill", 1002, 1, false, 800, 1, 5, 0}, {6, "equip", 2002, 1, false, 600, 1, 3, 0}};
constexpr Good kZhenpin[] = {{1, "card", 101, 1, false, 5000, 1, 5, 1},
                             {2, "pet", 1, 1, false, 8000, 1, 6, 1},
                             {3, "chongzhi", 4, 1, true, 1000, 3, 0, 2},
                             {4, "item", 1005, 3, false, 300, 2, 2, 4}};

const Good* find(std::span<const Good> goods, std::int32_t id) {
    const auto it = std::find_if(goods.begin(), goods.end(), [id](const Good& g) { return g.id == id; });
    return it == goods.end() ? nullptr : &*it;
}

// kGuildShopOffer distinct treasures drawn by weight.
void drawOffer(Guild& g) {
    std::vector<const Good*> pool;
    for (const Good& good : kZhenpin) pool.push_back(&good);
    g.zhenpinOffer.clear();
    while (!pool.empty() && g.zhenpinOffer.size() < kGuildShopOffer) {
        const std::int32_t total = std::accumulate(
            pool.begin(), pool.end(), 0, [](std::int32_t s, const Good* good) { return s + good->weight; });
        if (total <= 0) break;
        std::int32_t pick = static_cast<std::int32_t>(g.shopRandom() % static_cast<std::uint32_t>(total));
        std::size_t index = 0;
        while (pick >= pool[index]->weight) pick -= pool[index++]->weight;
        g.zhenpinOffer[pool[index]->id] = 0;
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// Draws the offer anew once its time has passed; the time moves a period on
// (from now when a period is not enough).
void renewOffer(Guild& g, std::uint64_t now) {
    if (g.zhenpinRefresh != 0 && now < g.zhenpinRefresh) return;
    drawOffer(g);
    g.zhenpinRefresh = g.zhenpinRefresh == 0 ? now : g.zhenpinRefresh;
    g.zhenpinRefresh += kGuildShopPeriodMs;
    if (g.zhenpinRefresh <= now) g.zhenpinRefresh = now + kGuildShopPeriodMs;
}

std::int32_t field(const proto::Flagged<std::int32_t>& value) {
    return value.has() ? value.value() : 0;
}

std::int32_t goodId(const msg::VossaC2SProto& request) {
    return request.banghuiBuy && request.banghuiBuy->xid.has() ? request.banghuiBuy->xid.value() : 0;
}

void carry(const PlayerState& player, World& world, const Guild& g, msg::VossaS2CProto& reply) {
    reply.gonghui = guildPart(world, g);
    reply.banghuiselfdata = selfPart(player, world);
}

void shop(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    Guild* g = ownGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kNoGuild;
        return;
    }
    renewOffer(*g, reply.timeStamp.value());
    carry(player, world, *g, reply);
}

// Checks and takes the price, gives the good; `bought` is the count the
// limit holds against. True when sold.
bool sell(const Good& good, std::int32_t bought, const Guild& g, PlayerState& player,
          msg::VossaS2CProto& reply) {
    auto& self = player.banghuiselfdata;
    if (bought >= good.limit) {
        reply.retCode = refusal::kGuildGoodLimitReached;
    } else if (g.shangchengLevel < good.level) {
        reply.retCode = refusal::kGuildShopLevelLow;
    } else if (good.cash && player.user.userCash.value() < good.price) {
        reply.retCode = refusal::kUserCashLow;
    } else if (!good.cash && field(self.curGongxian) < good.price) {
        reply.retCode = refusal::kGuildContributionLow;
    } else {
        msg::UserS2C& user = reply.user.emplace();
        if (good.cash) {
            player.user.userCash = player.user.userCash.value() - good.price;
            user.userCash = player.user.userCash;
        } else {
            self.curGongxian = field(self.curGongxian) - good.price;
        }
        if (std::string(good.kind) == "chongzhi") {
            // A gift pack's cash bonus goes straight into the purse.
            player.user.userCash = player.user.userCash.value() + 100 * good.num;
            user.userCash = player.user.userCash;
        } else {
            grantGoods(player, good.kind, good.itemId, good.num, reply);
        }
        return true;
    }
    return false;
}

void buyZhenpin(const msg::VossaC2SProto& request, PlayerState& player, World& world,
                msg::VossaS2CProto& reply) {
    Guild* g = ownGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kNoGuild;
        return;
    }
    const Good* good = find(kZhenpin, goodId(request));
    const auto offered = good ? g->zhenpinOffer.find(good->id) : g->zhenpinOffer.end();
    if (offered == g->zhenpinOffer.end()) {
        reply.retCode = refusal::kGuildGoodNotFound;
        return;
    }
    if (!sell(*good, offered->second, *g, player, reply)) return;
    ++offered->second;
    carry(player, world, *g, reply);
}

void buyDaoju(const msg::VossaC2SProto& request, PlayerState& player, World& world,
              msg::VossaS2CProto& reply) {
    Guild* g = ownGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kNoGuild;
        return;
    }
    const Good* good = find(kDaoju, goodId(request));
    if (!good) {
        reply.retCode = refusal::kGuildGoodNotFound;
        return;
    }
    std::int32_t& bought = player.daojuBought[good->id];
    if (!sell(*good, bought, *g, player, reply)) return;
    ++bought;
    player.banghuiselfdata.banghuiDaoju = idCounts(player.daojuBought);
    carry(player, world, *g, reply);
}

// ---- red packets

void packetLists(const Guild& g, msg::VossaS2CProto& reply) {
    std::vector<msg::HongbaoS2C> packets;
    for (const auto& p : g.packets) {
        msg::HongbaoS2C& row = packets.emplace_back();
        row.id = p.id;
        row.userName = p.name;
        row.leftCount = p.left;
        row.chongzhiCash = p.cash;
    }
    std::vector<msg::ChongzhijiluS2C> recharges;
    for (const auto& r : g.recharges) {
        msg::ChongzhijiluS2C& row = recharges.emplace_back();
        row.id = r.id;
        row.userChongzhi = r.name;
        row.chonghziCash = r.cash;
    }
    std::vector<msg::LingqujiluS2C> claims;
    for (const auto& c : g.claims) {
        msg::LingqujiluS2C& row = claims.emplace_back();
        row.id = c.id;
        row.lingquName = c.name;
        row.lingquCount = c.cash;
        row.chongzhiName = c.from;
    }
    // An empty list goes as its flag.
    msg::ExtrdataS2C& flags = reply.extrdata.emplace();
    if (packets.empty())
        flags.hongbaoNull = 1;
    else
        reply.hongbaos = std::move(packets);
    if (recharges.empty())
        flags.chongzhijiluNull = 1;
    else
        reply.chongzhijilus = std::move(recharges);
    if (claims.empty())
        flags.lingqujiluNull = 1;
    else
        reply.lingqujilus = std::move(claims);
}

void packetList(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    const Guild* g = ownGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kNoGuild;
        return;
    }
    packetLists(*g, reply);
}

void claimPacket(const msg::VossaC2SProto& request, PlayerState& player, World& world,
                 msg::VossaS2CProto& reply) {
    Guild* g = ownGuild(player, world);
    if (!g) {
        reply.retCode = refusal::kNoGuild;
        return;
    }
    const std::int32_t id = request.banghuiInfo && request.banghuiInfo->redPacketId.has()
                                ? request.banghuiInfo->redPacketId.value()
                                : 0;
    const auto it =
        std::find_if(g->packets.begin(), g->packets.end(), [id](const auto& p) { return p.id == id; });
    if (it == g->packets.end()) {
        reply.retCode = refusal::kGuildPacketNotFound;
        return;
    }
    Guild::RedPacket& packet = *it;
    if (packet.from == player.userId) {
        reply.retCode = refusal::kGuildPacketOwn;
    } else if (std::find(packet.claimers.begin(), packet.claimers.end(), player.userId) !=
               packet.claimers.end()) {
        reply.retCode = refusal::kGuildPacketClaimed;
    } else if (packet.left <= 0) {
        reply.retCode = refusal::kGuildPacketSpent;
    } else {
        // Computed in 64 bits: a share drawn inside [per - per/2, per + per/2],
        // held so that the shares still to come can pay the rest inside that
        // range; the last share is the rest, so a spent packet paid its cash.
        const std::int64_t per = packet.cash / kGuildPacketShares;
        const std::int64_t low = per - per / 2;
        const std::int64_t high = per + per / 2;
        const std::int64_t rest = std::max<std::int64_t>(0, std::int64_t{packet.cash} - packet.paid);
        const std::int64_t others = packet.left - 1;
        const std::int64_t drawn =
            low + static_cast<std::int64_t>(g->shopRandom() % static_cast<std::uint64_t>(high - low + 1));
        const std::int64_t share =
            others <= 0
                ? rest
                : std::max<std::int64_t>(0, std::clamp(drawn, rest - others * high, rest - others * low));
        packet.paid += share;
        const std::int64_t cash = std::min<std::int64_t>(std::int64_t{player.user.userCash.value()} + share,
                                                         std::numeric_limits<std::int32_t>::max());
        player.user.userCash = static_cast<std::int32_t>(cash);
        reply.user.emplace().userCash = player.user.userCash;
        --packet.left;
        packet.claimers.push_back(player.userId);
        const std::int32_t next = g->claims.empty() ? 1 : g->claims.back().id + 1;
        g->claims.push_back({next, player.name, packet.name, static_cast<std::int32_t>(share)});
        packetLists(*g, reply);
    }
}

}  // namespace

// The members' packets: each recharge of the log made its packet of the same
// cash, each claim of the log is one of its packet's shares (some by players
// who have left the guild since), and the spent packet's shares paid its cash.
void addGuildRedPackets(Guild& g) {
    g.packets = {
        {1, 20013, "东方不败", 100, 3, {20014, 20019}, 12 + 15},
        {2, 20014, "左冷禅", 648, 0, {20013, 20019, 20020, 20006, 20007}, 70 + 150 + 140 + 130 + 158}};
    g.recharges = {{1, "东方不败", 100}, {2, "左冷禅", 648}};
    g.claims = {{1, "左冷禅", "东方不败", 12}, {2, "东方不败", "左冷禅", 70}, {3, "石破天", "左冷禅", 150},
                {4, "阿绣", "左冷禅", 140},    {5, "石破天", "东方不败", 15}, {6, "田伯光", "左冷禅", 130},
                {7, "仪琳", "左冷禅", 158}};
}

std::string idCounts(const std::map<std::int32_t, std::int32_t>& counts) {
    std::string json = "{";
    for (const auto& [id, count] : counts) {
        if (json.size() > 1) json += ",";
        json += "\"" + std::to_string(id) + "\":" + std::to_string(count);
    }
    return json + "}";
}

void addGuildShopOps(GameServer& server) {
    server.setWorldOp("GetBanghuiShopHandler", shop);
    server.setWorldOp("BuyBanghuiZhenpinHandler", buyZhenpin);
    server.setWorldOp("BuyBanghuiItemHandler", buyDaoju);
    server.setWorldOp("BanghuiRedPacketListHandler", packetList);
    server.setWorldOp("BanghuiRedPacketGetHandler", claimPacket);
}

}  // namespace devserver
