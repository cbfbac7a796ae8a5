/*
 * Answers the bag's requests to sell, use or open items by the rules in the player's ItemRules. A
 * handler passes the request through heldEntry, then looks up a rule for the item kind, and
 * refuses before the bag or the purse changes. Gains go through the grant functions and spent
 * items leave through takeItem, both given the reply as well as the player. addItemState fills the
 * rules, and a kind without one is refused.
 */
#include "devserver/ItemOps.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "devserver/Grants.h"

namespace devserver {

// The reference leads into player.items, so adding another record afterwards may move it and leave
// the reference dangling.
msg::ItemS2C& itemRecord(PlayerState& player, std::int32_t xid) {
    for (auto& i : player.items)
        if (i.xid.value() == xid) return i;
    msg::ItemS2C fresh;
    fresh.xid = xid;
    fresh.num = 0;
    return player.items.emplace_back(fresh);
}

std::int32_t itemCount(const PlayerState& player, std::int32_t xid) {
    for (const auto& i : player.items)
        if (i.xid.value() == xid) return i.num.value();
    return 0;
}

namespace {

// The request's one item entry, checked against the bag: held at least
// `num` times with `num` at least 1. Null (and the refusal set) otherwise.
const msg::ItemC2S* heldEntry(const msg::VossaC2SProto& request, const PlayerState& player,
                              msg::VossaS2CProto& reply) {
    // The order matters: front() needs a non-empty list, and a count below 1 has to be caught here
    // because the comparison with the held count would let it through.
    if (request.items.empty() || request.items.front().num < 1 ||
        itemCount(player, request.items.front().xid) < request.items.front().num) {
        reply.retCode = kItemNotHeldCode;
        return nullptr;
    }
    return &request.items.front();
}

const ItemRule* ruleOf(const PlayerState& player, std::int32_t xid) {
    const auto it = player.itemRules.items.find(xid);
    return it == player.itemRules.items.end() ? nullptr : &it->second;
}

void sell(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const msg::ItemC2S* entry = heldEntry(request, player, reply);
    if (!entry) return;
    const ItemRule* rule = ruleOf(player, entry->xid);
    if (!rule || rule->sellPrice <= 0) {
        reply.retCode = kItemRuleCode;
        return;
    }
    takeItem(player, entry->xid, entry->num, reply);
    // Widened before multiplying so a large stack does not overflow 32 bits; three of item 1001 at
    // 50 each bring 150 copper. Any sellType other than cash pays copper.
    const std::int64_t price = std::int64_t{rule->sellPrice} * entry->num;
    (rule->sellType == "cash" ? grantCash : grantMoney)(player, price, reply);
}

void use(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const msg::ItemC2S* entry = heldEntry(request, player, reply);
    if (!entry) return;
    const ItemRule* rule = ruleOf(player, entry->xid);
    // A kind without a rule matches none of the tags below and ends in the refusal, so the
    // branches can dereference rule.
    const std::string tag = rule ? rule->tag : std::string();
    const std::int32_t num = entry->num;
    msg::UserS2C& user = player.user;
    if (tag == "exp") {
        grantExp(player, std::int64_t{rule->effect} * num, reply);
    } else if (tag == "tili") {
        // The cap counts potions, not requests, and a stack that would pass it is refused whole:
        // with 4 used and a cap of 5, one more works but two do nothing.
        if (user.tiliItemNum.value() + num > player.itemRules.tiliUseCap) {
            reply.retCode = kItemDailyCapCode;
            return;
        }
        grantTili(player, std::int64_t{rule->effect} * num, reply);
        user.tiliItemNum = user.tiliItemNum.value() + num;
        replyUser(reply).tiliItemNum = user.tiliItemNum;
    } else if (tag == "qizhi") {
        user.currentFlag = user.currentFlag.value() + rule->effect * num;
        reply.user.emplace().currentFlag = user.currentFlag;
    } else if (tag == "libao") {
        const auto pack = player.itemRules.packs.find(entry->xid);
        if (pack == player.itemRules.packs.end()) {
            reply.retCode = kItemRuleCode;
            return;
        }
        // The contents scale with the number of packs: two of 1101 give 20000 copper, 100 cash,
        // ten of item 1001 and two cards of kind 301, but no pet, since petKind is 0.
        const PackRule& p = pack->second;
        grantMoney(player, std::int64_t{p.money} * num, reply);
        grantCash(player, std::int64_t{p.cash} * num, reply);
        takeItem(player, entry->xid, num, reply);
        grantItem(player, p.itemId, p.itemNum * num, reply);
        for (std::int32_t n = 0; p.cardKind > 0 && n < p.cardNum * num; ++n)
            grantCard(player, p.cardKind, reply);
        for (std::int32_t n = 0; p.petKind > 0 && n < num; ++n) grantPet(player, p.petKind, reply);
        // The packs are already taken above; going on to the shared takeItem would take them
        // twice.
        return;
    } else {
        reply.retCode = kItemRuleCode;
        return;
    }
    takeItem(player, entry->xid, num, reply);
}

// The next number of the draws' seeded source (a linear congruential step).
std::uint32_t nextDraw(ItemRules& rules) {
    // Unsigned arithmetic wraps at 32 bits, and the same starting drawState repeats the same
    // draws. The low 8 bits are dropped because they cycle quickly in such a generator.
    rules.drawState = rules.drawState * 1664525u + 1013904223u;
    return rules.drawState >> 8;
}

void openMystery(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const msg::ItemC2S* entry = heldEntry(request, player, reply);
    if (!entry) return;
    const auto chest = player.itemRules.mysteries.find(entry->xid);
    if (entry->num != 1 || chest == player.itemRules.mysteries.end()) {
        reply.retCode = kItemRuleCode;
        return;
    }
    const MysteryRule& rule = chest->second;
    const std::int32_t total = std::accumulate(rule.weights.begin(), rule.weights.end(), 0);
    std::string drawn = "[";
    // A total of 0 draws nothing, which also keeps the modulo below from dividing by zero.
    for (std::int32_t d = 0; d < rule.draws && total > 0; ++d) {
        std::int32_t pick =
            static_cast<std::int32_t>(nextDraw(player.itemRules) % static_cast<std::uint32_t>(total));
        // Walks the weights until pick falls inside one; pick starts below their total, so index
        // stays in range. With weights 50, 20, 25 and 5, a pick of 72 drops to 22, then to 2, and
        // stops at position 2, the 100 cash.
        std::size_t index = 0;
        while (pick >= rule.weights[index]) pick -= rule.weights[index++];
        if (d > 0) drawn += ",";
        drawn += std::to_string(index);
        grantGoods(player, rule.kinds[index], rule.ids[index], rule.nums[index], reply);
    }
    drawn += "]";
    takeItem(player, entry->xid, 1, reply);
    // The purse whole, whatever was drawn.
    msg::UserS2C& changed = replyUser(reply);
    changed.userMoney = player.user.userMoney;
    changed.userCash = player.user.userCash;
    msg::ExtrdataS2C extra;
    extra.rndBaoxiangReward = drawn;
    reply.extrdata = extra;
}

}  // namespace

void addItemOps(GameServer& server) {
    server.setOp("ItemSellHandler", sell);
    server.setOp("ItemUseHandelr", use);
    server.setOp("OpenShenmiBonusHandler", openMystery);
}

void addItemState(PlayerState& player) {
    ItemRules& rules = player.itemRules;
    rules.items = {
        {1001, {"exp", 50, "money", 10, 2000}},    {1002, {"tili", 0, "money", 20, 30}},
        {1014, {"tili", 0, "money", 40, 60}},      {1003, {"qizhi", 0, "money", 20, 5}},
        {1101, {"libao", 0, "money", 0, 0}},       {1105, {"libao", 0, "money", 0, 0}},
        {1102, {"libao", 0, "money", 0, 0}},       {1103, {"libao", 0, "money", 0, 0}},
        {1201, {"shenmilibao", 0, "money", 0, 0}}, {4001, {"cailiao", 100, "money", 0, 0}},
        {4002, {"cailiao", 200, "money", 0, 0}},   {4003, {"cailiao", 400, "money", 0, 0}},
        {5101, {"qiyu", 1000, "money", 0, 0}},
    };
    rules.packs = {{1101, {10000, 50, 1001, 5, 301, 1, 0}},
                   {1105, {20000, 20, 1002, 2, 0, 0, 0}},
                   {1102, {20000, 100, 1002, 5, 0, 0, 2}},
                   {1103, {50000, 300, 1005, 3, 201, 1, 1}}};
    // The four lists are read by the same index and need equal lengths. These weights add up to
    // 100, so each reads as a percentage.
    rules.mysteries = {
        {1201, {{"item", "card", "cash", "pet"}, {1005, 301, 0, 2}, {2, 1, 100, 1}, {50, 20, 25, 5}, 1}}};
    // Constant "tili_item_limit" 3 and the VIP 1 row's 2.
    rules.tiliUseCap = 5;
}

}  // namespace devserver
