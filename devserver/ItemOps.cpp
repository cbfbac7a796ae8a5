#include "devserver/ItemOps.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "devserver/Grants.h"

namespace devserver {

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

// Takes `num` of the item out of the bag and answers its record.
void spend(PlayerState& player, std::int32_t xid, std::int32_t num, msg::VossaS2CProto& reply) {
    auto& record = itemRecord(player, xid);
    record.num = record.num.value() - num;
    if (!reply.items) reply.items.emplace();
    reply.items->push_back(record);
}

void give(PlayerState& player, std::int32_t xid, std::int32_t num, msg::VossaS2CProto& reply) {
    auto& record = itemRecord(player, xid);
    record.num = record.num.value() + num;
    if (!reply.items) reply.items.emplace();
    reply.items->push_back(record);
}

void giveCards(PlayerState& player, std::int32_t kind, std::int32_t num, msg::VossaS2CProto& reply) {
    for (std::int32_t n = 0; n < num; ++n) {
        double id = 1;
        for (const auto& c : player.cards) id = std::max(id, c.id.value().toNumber() + 1);
        msg::CardS2C c;
        c.id = proto::Int64::fromNumber(id);
        c.xid = kind;
        c.level = 1;
        c.exp = 0;
        c.modifyType = 0;
        c.wuxing = 1;
        player.cards.push_back(c);
        if (!reply.cards) reply.cards.emplace();
        reply.cards->push_back(c);
    }
}

void givePets(PlayerState& player, std::int32_t kind, std::int32_t num, msg::VossaS2CProto& reply) {
    for (std::int32_t n = 0; n < num; ++n) {
        std::int32_t id = 1;
        for (const auto& p : player.pets) id = std::max(id, p.id.value() + 1);
        msg::PetS2C p;
        p.id = id;
        p.xid = kind;
        p.level = 1;
        p.posId = 0;
        p.rate = 0;
        p.modifyType = 0;
        player.pets.push_back(p);
        if (!reply.pets) reply.pets.emplace();
        reply.pets->push_back(p);
    }
}

void sell(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const msg::ItemC2S* entry = heldEntry(request, player, reply);
    if (!entry) return;
    const ItemRule* rule = ruleOf(player, entry->xid);
    if (!rule || rule->sellPrice <= 0) {
        reply.retCode = kItemRuleCode;
        return;
    }
    spend(player, entry->xid, entry->num, reply);
    msg::UserS2C& user = player.user;
    msg::UserS2C& changed = reply.user.emplace();
    if (rule->sellType == "cash") {
        user.userCash = user.userCash.value() + rule->sellPrice * entry->num;
        changed.userCash = user.userCash;
    } else {
        user.userMoney = user.userMoney.value() + rule->sellPrice * entry->num;
        changed.userMoney = user.userMoney;
    }
}

void use(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const msg::ItemC2S* entry = heldEntry(request, player, reply);
    if (!entry) return;
    const ItemRule* rule = ruleOf(player, entry->xid);
    const std::string tag = rule ? rule->tag : std::string();
    const std::int32_t num = entry->num;
    msg::UserS2C& user = player.user;
    if (tag == "exp") {
        grantExp(player, std::int64_t{rule->effect} * num, reply);
    } else if (tag == "tili") {
        if (user.tiliItemNum.value() + num > player.itemRules.tiliUseCap) {
            reply.retCode = kItemDailyCapCode;
            return;
        }
        user.currentTili = user.currentTili.value() + rule->effect * num;
        user.tiliItemNum = user.tiliItemNum.value() + num;
        msg::UserS2C& changed = reply.user.emplace();
        changed.currentTili = user.currentTili;
        changed.tiliItemNum = user.tiliItemNum;
    } else if (tag == "qizhi") {
        user.currentFlag = user.currentFlag.value() + rule->effect * num;
        reply.user.emplace().currentFlag = user.currentFlag;
    } else if (tag == "libao") {
        const auto pack = player.itemRules.packs.find(entry->xid);
        if (pack == player.itemRules.packs.end()) {
            reply.retCode = kItemRuleCode;
            return;
        }
        const PackRule& p = pack->second;
        user.userMoney = user.userMoney.value() + p.money * num;
        user.userCash = user.userCash.value() + p.cash * num;
        msg::UserS2C& changed = reply.user.emplace();
        changed.userMoney = user.userMoney;
        changed.userCash = user.userCash;
        spend(player, entry->xid, num, reply);
        if (p.itemId > 0) give(player, p.itemId, p.itemNum * num, reply);
        if (p.cardKind > 0) giveCards(player, p.cardKind, p.cardNum * num, reply);
        if (p.petKind > 0) givePets(player, p.petKind, num, reply);
        return;
    } else {
        reply.retCode = kItemRuleCode;
        return;
    }
    spend(player, entry->xid, num, reply);
}

// The next number of the draws' seeded source (a linear congruential step).
std::uint32_t nextDraw(ItemRules& rules) {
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
    msg::UserS2C& user = player.user;
    for (std::int32_t d = 0; d < rule.draws && total > 0; ++d) {
        std::int32_t pick =
            static_cast<std::int32_t>(nextDraw(player.itemRules) % static_cast<std::uint32_t>(total));
        std::size_t index = 0;
        while (pick >= rule.weights[index]) pick -= rule.weights[index++];
        if (d > 0) drawn += ",";
        drawn += std::to_string(index);
        const std::string& kind = rule.kinds[index];
        const std::int32_t id = rule.ids[index];
        const std::int32_t num = rule.nums[index];
        if (kind == "item") give(player, id, num, reply);
        if (kind == "card") giveCards(player, id, num, reply);
        if (kind == "pet") givePets(player, id, num, reply);
        if (kind == "money") user.userMoney = user.userMoney.value() + num;
        if (kind == "cash") user.userCash = user.userCash.value() + num;
    }
    drawn += "]";
    spend(player, entry->xid, 1, reply);
    msg::UserS2C& changed = reply.user.emplace();
    changed.userMoney = user.userMoney;
    changed.userCash = user.userCash;
    msg::ExtrdataS2C extra;
    extra.rndBaoxiangReward = drawn;
    reply.extrdata = extra;
}

}  // namespace

bool giveGoods(PlayerState& player, const std::string& kind, std::int32_t id, std::int32_t num,
               msg::VossaS2CProto& reply) {
    if (kind == "item")
        give(player, id, num, reply);
    else if (kind == "card")
        giveCards(player, id, num, reply);
    else if (kind == "pet")
        givePets(player, id, num, reply);
    else
        return false;
    return true;
}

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
    rules.mysteries = {
        {1201, {{"item", "card", "cash", "pet"}, {1005, 301, 0, 2}, {2, 1, 100, 1}, {50, 20, 25, 5}, 1}}};
    // Constant "tili_item_limit" 3 and the VIP 1 row's 2.
    rules.tiliUseCap = 5;
}

}  // namespace devserver
