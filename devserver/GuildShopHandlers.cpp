// The guild shop's handlers of the guild family: the treasure offer and the
// purchases of treasures and everyday goods. The goods mirror the dev data's
// "banghui_shangcheng" and "banghui_shangchengzhenpin" tables; a treasure's
// count is the guild's, an everyday good's the member's. Replies carry the
// records they change.
#include <algorithm>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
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

constexpr Good kDaoju[] = {{1, "item", 1001, 1, false, 50, 5, 1, 0},   {2, "item", 1005, 1, false, 200, 2, 2, 0},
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
        const std::int32_t total =
            std::accumulate(pool.begin(), pool.end(), 0, [](std::int32_t s, const Good* good) { return s + good->weight; });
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
bool sell(const Good& good, std::int32_t bought, const Guild& g, PlayerState& player, msg::VossaS2CProto& reply) {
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
            giveGoods(player, good.kind, good.itemId, good.num, reply);
        }
        return true;
    }
    return false;
}

void buyZhenpin(const msg::VossaC2SProto& request, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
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

void buyDaoju(const msg::VossaC2SProto& request, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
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

}  // namespace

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
}

}  // namespace devserver
