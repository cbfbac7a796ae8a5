#include "devserver/EquipOps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/LineupOps.h"

namespace devserver {

namespace {

std::int32_t held32(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), low, high));
}

std::int32_t held32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

const EquipLevelRule* levelRule(const EquipRules& rules, std::int32_t level) {
    if (level < 1 || static_cast<std::size_t>(level) > rules.levels.size()) return nullptr;
    return &rules.levels[static_cast<std::size_t>(level) - 1];
}

// The factor of the kind's star at the level (star 5's read whole); 0 without both rules.
double starFactor(const EquipRules& rules, std::int32_t kind, const EquipLevelRule& row) {
    const auto rule = rules.kinds.find(kind);
    if (rule == rules.kinds.end() || rule->second.star < 1 || rule->second.star > 5) return 0;
    const double factor = row.starFactors[static_cast<std::size_t>(rule->second.star) - 1];
    return rule->second.star == 5 ? std::trunc(factor) : factor;
}

// The live piece of that id, or null.
msg::EquipS2C* livePiece(PlayerState& player, std::int32_t id) {
    for (auto& e : player.equips)
        if (e.id.value() == id) return e.modifyType.value() < 0 ? nullptr : &e;
    return nullptr;
}

bool worn(const msg::EquipS2C& piece) {
    return piece.cardId && piece.cardId->value() > 0;
}

msg::ItemS2C& itemRecord(PlayerState& player, std::int32_t xid) {
    for (auto& i : player.items)
        if (i.xid.value() == xid) return i;
    msg::ItemS2C& made = player.items.emplace_back();
    made.xid = xid;
    made.num = 0;
    return made;
}

void answerMoney(const PlayerState& player, msg::VossaS2CProto& reply) {
    reply.user.emplace().userMoney = player.user.userMoney;
}

double cardIdOf(const std::optional<proto::Int64>& id) {
    return id ? static_cast<double>(id->value()) : 0;
}

// Worn, armed, or off: a card id of 0 names no card.
void setOwner(msg::EquipS2C& e, double cardId) {
    e.cardId = proto::Int64::fromNumber(cardId);
}

// A refusal, or the card of the request's first `cards` entry.
const msg::CardS2C* requestCard(const msg::VossaC2SProto& request, const PlayerState& player,
                                msg::VossaS2CProto& reply) {
    const msg::CardS2C* c =
        request.cards.empty() ? nullptr : ownedCard(player, request.cards.front().id.value());
    if (!c) reply.retCode = kEquipInvalidCode;
    return c;
}

void armEquip(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const msg::CardS2C* c = requestCard(request, player, reply);
    if (!c) return;
    msg::EquipS2C* piece =
        request.equip.empty() ? nullptr : livePiece(player, request.equip.front().id.value());
    const auto type =
        piece ? player.growth.equipTypes.find(piece->xid.value()) : player.growth.equipTypes.end();
    if (!piece || type == player.growth.equipTypes.end()) {
        reply.retCode = kEquipInvalidCode;
        return;
    }
    const double cardId = static_cast<double>(c->id->value());
    auto& changed = reply.equips.emplace();
    // The card's piece of that type comes off first, so the wire order leaves the new one on.
    for (auto& other : player.equips) {
        if (&other == piece || other.modifyType.value() < 0 || cardIdOf(other.cardId) != cardId) continue;
        const auto otherType = player.growth.equipTypes.find(other.xid.value());
        if (otherType == player.growth.equipTypes.end() || otherType->second != type->second) continue;
        setOwner(other, 0);
        changed.push_back(other);
    }
    setOwner(*piece, cardId);
    changed.push_back(*piece);
}

void removeEquip(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const msg::CardS2C* c = requestCard(request, player, reply);
    if (!c) return;
    msg::EquipS2C* piece =
        request.equip.empty() ? nullptr : livePiece(player, request.equip.front().id.value());
    if (!piece) {
        reply.retCode = kEquipInvalidCode;
        return;
    }
    if (cardIdOf(piece->cardId) != static_cast<double>(c->id->value())) {
        reply.retCode = kEquipInvalidCode;
        return;
    }
    setOwner(*piece, 0);
    reply.equips.emplace().push_back(*piece);
}

void intensify(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    EquipRules& rules = player.equipRules;
    msg::EquipS2C* piece =
        request.equip.size() == 1 ? livePiece(player, request.equip.front().id.value()) : nullptr;
    const EquipLevelRule* row = piece ? levelRule(rules, piece->level.value()) : nullptr;
    if (!row || !rules.kinds.contains(piece->xid.value())) {
        reply.retCode = kEquipInvalidCode;
        return;
    }
    const std::int32_t level = piece->level.value();
    const std::int32_t cost = equipStepCost(rules, piece->xid.value(), level);
    if (cost > player.user.userMoney.value()) {
        reply.retCode = kEquipMoneyLowCode;
        return;
    }
    if (row->needLevel > player.user.userLevel.value()) {
        reply.retCode = kEquipLevelLowCode;
        return;
    }
    const auto top = static_cast<std::int32_t>(rules.levels.size());
    if (level >= top) {
        reply.retCode = kEquipInvalidCode;
        return;
    }
    EquipOutcome outcome;
    if (!rules.outcomes.empty()) {
        outcome = rules.outcomes.front();
        rules.outcomes.pop_front();
    }
    player.user.userMoney = player.user.userMoney.value() - cost;
    const std::int32_t gained = outcome.modifyType == 11 ? 0 : std::max(1, outcome.levels);
    piece->level = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{level} + gained, top));
    // The player's own record stays plain; the reply tells the outcome.
    msg::EquipS2C answered = *piece;
    answered.modifyType = outcome.modifyType;
    reply.equips.emplace().push_back(answered);
    answerMoney(player, reply);
}

void lianhua(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const EquipRules& rules = player.equipRules;
    if (request.equip.empty() || request.equip.size() > kEquipLianhuaMax) {
        reply.retCode = kEquipInvalidCode;
        return;
    }
    std::vector<msg::EquipS2C*> pieces;
    std::set<std::int32_t> named;
    for (const auto& entry : request.equip) {
        msg::EquipS2C* piece = livePiece(player, entry.id.value());
        if (!piece || worn(*piece) || !named.insert(entry.id.value()).second ||
            !levelRule(rules, piece->level.value()) || !rules.kinds.contains(piece->xid.value())) {
            reply.retCode = kEquipInvalidCode;
            return;
        }
        pieces.push_back(piece);
    }
    std::int64_t money = player.user.userMoney.value();
    std::int64_t stones = itemRecord(player, rules.xilianshiItem).num.value();
    auto& changed = reply.equips.emplace();
    for (msg::EquipS2C* piece : pieces) {
        money += equipSellPrice(rules, piece->xid.value(), piece->level.value());
        stones += rules.kinds.at(piece->xid.value()).xilianshiPrice;
        piece->modifyType = -1;
        changed.push_back(*piece);
    }
    player.user.userMoney = held32(money);
    auto& record = itemRecord(player, rules.xilianshiItem);
    record.num = held32(stones);
    reply.items.emplace().push_back(record);
    answerMoney(player, reply);
}

// The recipes of the dev data's forge table, read once.
const std::map<std::int32_t, DazaoRecipeRow>& forgeRecipes() {
    static const auto recipes = dazaoRecipeRows(defaultDevdataSource());
    return recipes;
}

std::int32_t heldCount(const PlayerState& player, std::int32_t xid) {
    for (const auto& i : player.items)
        if (i.xid.value() == xid) return i.num.value();
    return 0;
}

void forge(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const auto& recipes = forgeRecipes();
    const auto recipe = request.equip.size() == 1 ? recipes.find(request.equip.front().xid) : recipes.end();
    if (recipe == recipes.end()) {
        reply.retCode = kEquipInvalidCode;
        return;
    }
    // Materials first, then copper, as the client checks them.
    for (const auto& material : recipe->second.materials)
        if (material.num > 0 && heldCount(player, material.item) < material.num) {
            reply.retCode = kEquipMaterialShortCode;
            return;
        }
    if (player.user.userMoney.value() < recipe->second.price) {
        reply.retCode = kEquipMoneyLowCode;
        return;
    }
    auto& items = reply.items.emplace();
    for (const auto& material : recipe->second.materials) {
        if (material.num <= 0) continue;
        auto& record = itemRecord(player, material.item);
        record.num = record.num.value() - material.num;
        items.push_back(record);
    }
    player.user.userMoney = player.user.userMoney.value() - recipe->second.price;
    std::int32_t top = 0;
    for (const auto& e : player.equips) top = std::max(top, e.id.value());
    msg::EquipS2C made = equipRecord(top + 1, recipe->first, 1, 0);
    made.modifyType = 1;
    player.equips.push_back(made);
    reply.equips.emplace().push_back(made);
    answerMoney(player, reply);
}

}  // namespace

std::int32_t equipStepCost(const EquipRules& rules, std::int32_t kind, std::int32_t level) {
    const EquipLevelRule* row = levelRule(rules, level);
    return row ? held32(starFactor(rules, kind, *row) * row->moneyPrice) : 0;
}

std::int32_t equipSellPrice(const EquipRules& rules, std::int32_t kind, std::int32_t level) {
    const EquipLevelRule* row = levelRule(rules, level);
    return row ? held32(std::floor(row->sellPrice * starFactor(rules, kind, *row))) : 0;
}

EquipRules devEquipRules() {
    EquipRules rules;
    // equip.xml: star and re-roll stones of each kind.
    rules.kinds = {{2001, {3, 5}},  {2002, {2, 3}}, {2003, {4, 8}}, {2004, {5, 12}},
                   {2005, {5, 12}}, {2006, {2, 3}}, {2007, {1, 1}}, {2008, {3, 5}}};
    // equipEnhance.xml: level L costs 500 L, sells for 100 L and needs player level L.
    for (std::int32_t level = 1; level <= 20; ++level)
        rules.levels.push_back({500 * level, 100 * level, {1, 1.2, 1.5, 2, 3}, level});
    return rules;
}

void addEquipmentChapterState(PlayerState& player) {
    for (const auto& [id, xid] : {std::pair<std::int32_t, std::int32_t>{7, 2007}, {8, 2008}})
        if (std::none_of(player.equips.begin(), player.equips.end(),
                         [id](const msg::EquipS2C& e) { return e.id.value() == id; }))
            player.equips.push_back(equipRecord(id, xid, 1, 0));
    player.equipRules.outcomes = {{12, 1}, {13, 6}};
}

void addForgeChapterState(PlayerState& player) {
    player.user.userLevel = 30;
    player.user.userMoney = std::max(player.user.userMoney.value(), 60000);
    const std::map<std::int32_t, std::int32_t> held = {{4001, 3}, {4002, 2}, {4003, 2}, {4101, 0},
                                                       {3001, 2}, {3002, 2}, {3003, 0}, {3004, 1}};
    for (const auto& [xid, num] : held) itemRecord(player, xid).num = num;
}

void addEquipOps(GameServer& server) {
    server.setOp("CardArmEquiphandler", armEquip);
    server.setOp("CardRemoveEquipHandler", removeEquip);
    server.setOp("EquipIntensifyHandler", intensify);
    server.setOp("EquipLianhuaHandler", lianhua);
    server.setOp("EquipDaozaoHandler", forge);
}

}  // namespace devserver
