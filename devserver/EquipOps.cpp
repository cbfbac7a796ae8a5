/*
 * Puts equipment on and off cards, and strengthens, sells, re-rolls and forges it, as game server
 * ops that work on one PlayerState. An op first checks the request against the player's records
 * and rules; a refusal sets the reply's retCode and returns with money, pieces and item counts as
 * they were. Otherwise it changes the player's records and copies the changed ones into the reply.
 * A re-roll takes two ops: xilian stores the rolled changes on the piece, and sureXilian adds them
 * to its bonuses. Prices, caps and scripted outcomes come from player.equipRules, which
 * devEquipRules and the chapter functions fill.
 */
#include "devserver/EquipOps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/LineupOps.h"

namespace devserver {

namespace {

// Cuts the fraction toward zero and holds the result at the ends of the 32-bit range, since
// casting a double outside that range is undefined. NaN and infinities become 0, so 2250.9 gives
// 2250 and 1e12 gives 2147483647.
std::int32_t held32(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), low, high));
}

// Holds a 64-bit sum at the 32-bit limits instead of letting it wrap; callers add and subtract in
// 64 bits first and narrow here last.
std::int32_t held32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Levels count from 1 while the rows count from 0, so level 1 reads rows[0]. A level below 1 or
// past the last row gives null, which callers must test before use.
const EquipLevelRule* levelRule(const EquipRules& rules, std::int32_t level) {
    if (level < 1 || static_cast<std::size_t>(level) > rules.levels.size()) return nullptr;
    return &rules.levels[static_cast<std::size_t>(level) - 1];
}

// The factor of the kind's star at the level (star 5's read whole); 0 without both rules.
double starFactor(const EquipRules& rules, std::int32_t kind, const EquipLevelRule& row) {
    // The star is checked to be 1 to 5 because it indexes starFactors. With star 5 a factor of 2.7
    // would count as 2, while star 4 would keep the 2.7.
    const auto rule = rules.kinds.find(kind);
    if (rule == rules.kinds.end() || rule->second.star < 1 || rule->second.star > 5) return 0;
    const double factor = row.starFactors[static_cast<std::size_t>(rule->second.star) - 1];
    return rule->second.star == 5 ? std::trunc(factor) : factor;
}

// The live piece of that id, or null.
msg::EquipS2C* livePiece(PlayerState& player, std::int32_t id) {
    // Sold pieces stay in player.equips with a negative modifyType, so they are found here but
    // answered as null. The search ends at the first record of the id, which is why ids must not
    // be used twice.
    for (auto& e : player.equips)
        if (e.id.value() == id) return e.modifyType.value() < 0 ? nullptr : &e;
    return nullptr;
}

// A missing card id and a card id of 0 both mean that no card wears the piece.
bool worn(const msg::EquipS2C& piece) {
    return piece.cardId && piece.cardId->value() > 0;
}

// Finds the item's record or adds one with a count of 0, so the result can be written to directly.
// Since a call may add to player.items, take the reference again after a later call rather than
// keep an old one.
msg::ItemS2C& itemRecord(PlayerState& player, std::int32_t xid) {
    for (auto& i : player.items)
        if (i.xid.value() == xid) return i;
    msg::ItemS2C& made = player.items.emplace_back();
    made.xid = xid;
    made.num = 0;
    return made;
}

// Starts a fresh user part in the reply holding just the money, so call it before adding other
// user fields, not after.
void answerMoney(const PlayerState& player, msg::VossaS2CProto& reply) {
    reply.user.emplace().userMoney = player.user.userMoney;
}

// Gives a missing id as 0, the value setOwner writes for a piece that is off, so both compare
// alike.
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
    // An empty card list and a card the player does not own end the same way: the code is set here
    // and null is returned, so callers only have to return.
    const msg::CardS2C* c =
        request.cards.empty() ? nullptr : ownedCard(player, request.cards.front().id.value());
    if (!c) reply.retCode = kEquipInvalidCode;
    return c;
}

// Puts the first named piece on the first named card. A piece worn by another card needs no
// separate removal, because its single cardId is overwritten.
void armEquip(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const msg::CardS2C* c = requestCard(request, player, reply);
    if (!c) return;
    msg::EquipS2C* piece =
        request.equip.empty() ? nullptr : livePiece(player, request.equip.front().id.value());
    // The type decides which worn piece has to make room, so a piece whose kind has no type is
    // refused before anything changes.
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
        // The piece itself is skipped, so arming it again on the same card answers with that one
        // record and does not take it off first. Sold pieces and those on other cards stay
        // untouched.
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
    // The piece must be on the named card; one that is off or worn by another card is refused
    // instead of being taken from there.
    if (cardIdOf(piece->cardId) != static_cast<double>(c->id->value())) {
        reply.retCode = kEquipInvalidCode;
        return;
    }
    setOwner(*piece, 0);
    reply.equips.emplace().push_back(*piece);
}

// Raises one piece by a scripted outcome, or by a default EquipOutcome when the script is empty.
// The request must name exactly one piece.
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
    // The price is that of the present level, not of the level reached: under devEquipRules a star
    // 3 piece at level 3 costs 1500 * 1.5 = 2250.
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
    // This test comes after the money and player level tests, so at the top level a player short
    // of money gets the money code and not this one.
    if (level >= top) {
        reply.retCode = kEquipInvalidCode;
        return;
    }
    // The script is consumed after the last refusal, so a refused request leaves the next outcome
    // in place for the following try.
    EquipOutcome outcome;
    if (!rules.outcomes.empty()) {
        outcome = rules.outcomes.front();
        rules.outcomes.pop_front();
    }
    player.user.userMoney = player.user.userMoney.value() - cost;
    // Outcome 11 leaves the level as it is, though the cost is already paid; any other outcome
    // gains at least one level. The top row limits the gain: with 20 levels, a gain of 6 at level
    // 16 ends at 20.
    const std::int32_t gained = outcome.modifyType == 11 ? 0 : std::max(1, outcome.levels);
    piece->level = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{level} + gained, top));
    // The player's own record stays plain; the reply tells the outcome.
    msg::EquipS2C answered = *piece;
    answered.modifyType = outcome.modifyType;
    reply.equips.emplace().push_back(answered);
    answerMoney(player, reply);
}

// Sells up to kEquipLianhuaMax pieces for money and re-roll stones. All entries are checked before
// the first one is sold, so one bad entry refuses the whole request and nothing is half done.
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
        // Worn pieces cannot be sold, and an id named twice fails the insert, as it would
        // otherwise be paid for twice. The rule checks also make the kinds.at() below certain to
        // find its entry.
        if (!piece || worn(*piece) || !named.insert(entry.id.value()).second ||
            !levelRule(rules, piece->level.value()) || !rules.kinds.contains(piece->xid.value())) {
            reply.retCode = kEquipInvalidCode;
            return;
        }
        pieces.push_back(piece);
    }
    // Both totals run in 64 bits and are narrowed once after the loop. Under devEquipRules a level
    // 3 piece of kind 2001 adds 300 * 1.5 = 450 money and 5 stones.
    std::int64_t money = player.user.userMoney.value();
    std::int64_t stones = itemRecord(player, rules.xilianshiItem).num.value();
    auto& changed = reply.equips.emplace();
    for (msg::EquipS2C* piece : pieces) {
        money += equipSellPrice(rules, piece->xid.value(), piece->level.value());
        stones += rules.kinds.at(piece->xid.value()).xilianshiPrice;
        // Marks the piece as gone without erasing it, which keeps the other pointers in the list
        // valid and the id taken. The copy in the reply carries the same mark.
        piece->modifyType = -1;
        changed.push_back(*piece);
    }
    player.user.userMoney = held32(money);
    auto& record = itemRecord(player, rules.xilianshiItem);
    record.num = held32(stones);
    reply.items.emplace().push_back(record);
    answerMoney(player, reply);
}

// ---- re-roll

constexpr std::array<const char*, 4> kXilianStats = {"atk", "hp", "def", "speed"};

// Any name other than the first three falls through to speed, so pass only names from
// kXilianStats.
proto::Flagged<std::int32_t>& bonusField(msg::EquipS2C& e, std::string_view stat) {
    if (stat == "atk") return e.atkXilian;
    if (stat == "hp") return e.hpXilian;
    if (stat == "def") return e.defXilian;
    return e.speedXilian;
}

// The pending counterpart of bonusField: xilian writes these fields, and sureXilian adds them to
// the bonuses and clears them.
proto::Flagged<std::int32_t>& changeField(msg::EquipS2C& e, std::string_view stat) {
    if (stat == "atk") return e.atkXilianUp;
    if (stat == "hp") return e.hpXilianUp;
    if (stat == "def") return e.defXilianUp;
    return e.speedXilianUp;
}

// The three stats a re-roll changes: all but the main one; without one, the first three.
std::vector<std::string_view> rerolledStats(const EquipKindRule& kind) {
    std::vector<std::string_view> stats;
    for (const char* stat : kXilianStats)
        if (stat != kind.mainStat) stats.emplace_back(stat);
    // With a main stat of "atk" the list is hp, def, speed. If the main stat matches none, all
    // four are collected and speed is dropped, so there are three either way, as the array of
    // rises in xilian relies on.
    if (stats.size() > 3) stats.pop_back();
    return stats;
}

// Both ends can be drawn. A high end below the low one is lifted to it, because the distribution
// requires low <= high.
std::int32_t uniform(std::mt19937& source, std::int64_t low, std::int64_t high) {
    return held32(std::uniform_int_distribution<std::int64_t>(low, std::max(low, high))(source));
}

// Rolls new changes for a piece and charges for them, leaving the bonuses alone until sureXilian.
// Rolling again before that charges again and replaces the pending changes.
void xilian(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const EquipRules& rules = player.equipRules;
    msg::EquipS2C* piece = request.xilian && request.xilian->equipId.has()
                               ? livePiece(player, request.xilian->equipId.value())
                               : nullptr;
    const std::int32_t way = request.xilian ? request.xilian->type.value() : 0;
    // A missing piece, a kind without a rule and a star without a re-roll row all end up as
    // rules.xilian.end(), so the single test below refuses each of them.
    const auto kind = piece ? rules.kinds.find(piece->xid.value()) : rules.kinds.end();
    const auto row = kind != rules.kinds.end() ? rules.xilian.find(kind->second.star) : rules.xilian.end();
    if (row == rules.xilian.end() || way < 1 || way > 3) {
        reply.retCode = kEquipInvalidCode;
        return;
    }
    const auto stats = rerolledStats(kind->second);
    std::int64_t used = 0;
    for (const auto stat : stats) used += bonusField(*piece, stat).value();
    // The room is what the cap leaves above the bonuses of the three re-rolled stats. A star 3
    // piece at level 1 has a cap of 30 under devEquipRules, so bonuses of 8, 6 and 4 leave 12.
    const std::int64_t room =
        std::int64_t{equipXilianCap(rules, piece->xid.value(), piece->level.value())} - used;
    if (room <= 0) {
        reply.retCode = kEquipInvalidCode;
        return;
    }
    // Every way costs stones: way 1 multiplies them by xilianBeishu, way 2 adds money by player
    // level, and way 3 adds cash. A player level outside the xilianMoney table adds no money.
    std::int64_t stones = row->second.costShi;
    std::int64_t money = 0;
    std::int64_t cash = 0;
    if (way == 1) stones *= rules.xilianBeishu;
    if (way == 2) {
        const std::int32_t level = player.user.userLevel.value();
        if (level >= 1 && static_cast<std::size_t>(level) <= rules.xilianMoney.size())
            money = rules.xilianMoney[static_cast<std::size_t>(level) - 1];
    }
    if (way == 3) cash = row->second.costCash;
    // All three balances are tested before the first is reduced, so a refusal never takes part of
    // the price.
    auto& held = itemRecord(player, rules.xilianshiItem);
    if (held.num.value() < stones) {
        reply.retCode = kEquipStonesLowCode;
        return;
    }
    if (player.user.userMoney.value() < money) {
        reply.retCode = kEquipMoneyLowCode;
        return;
    }
    if (player.user.userCash.value() < cash) {
        reply.retCode = kEquipCashLowCode;
        return;
    }
    held.num = held32(std::int64_t{held.num.value()} - stones);
    player.user.userMoney = held32(std::int64_t{player.user.userMoney.value()} - money);
    player.user.userCash = held32(std::int64_t{player.user.userCash.value()} - cash);
    // At most one stat falls, and only by what its bonus holds, so no bonus
    // goes below 0; the others share at most the room, so the bonuses with
    // the changes stay within the cap.
    std::mt19937& source = player.xilianRandom;
    std::vector<std::size_t> canFall;
    for (std::size_t i = 0; i < stats.size(); ++i)
        if (bonusField(*piece, stats[i]).value() > 0) canFall.push_back(i);
    // An index of stats.size() matches no stat, so when no bonus is above 0 nothing falls.
    std::size_t falling = stats.size();
    std::int64_t fall = 0;
    if (!canFall.empty()) {
        falling = canFall[static_cast<std::size_t>(
            uniform(source, 0, static_cast<std::int64_t>(canFall.size()) - 1))];
        // The fall is at most a third of the room and never more than the bonus: with room 12 and
        // a bonus of 8 it is 1 to 4. The lower limit of 1 keeps the range valid when the room is 1
        // or 2.
        const std::int64_t most = std::min<std::int64_t>(bonusField(*piece, stats[falling]).value(),
                                                         std::max<std::int64_t>(1, room / 3));
        fall = uniform(source, 1, most);
    }
    const std::int64_t rise = uniform(source, 0, room);
    const std::int64_t first = uniform(source, 0, rise);
    // The falling stat takes no entry, so the other two use the first two. Without a fall, the
    // third stat takes the 0. For bonuses 8, 6, 4 with a fall of 3, a rise of 9 and a first share
    // of 4, the changes are -3, 4, 5 when the first stat falls, and the total goes from 18 to 24.
    std::array<std::int64_t, 3> rises = {first, rise - first, 0};
    std::size_t next = 0;
    // Clears the main stat's change too, which the loop below does not write but sureXilian would
    // add.
    for (const char* stat : kXilianStats) changeField(*piece, stat) = 0;
    for (std::size_t i = 0; i < stats.size(); ++i)
        changeField(*piece, stats[i]) = held32(i == falling ? -fall : rises[next++]);
    // Tells sureXilian that changes are waiting; it refuses a piece in state 0.
    piece->xilianState = 1;
    reply.equips.emplace().push_back(*piece);
    reply.items.emplace().push_back(held);
    auto& user = reply.user.emplace();
    user.userMoney = player.user.userMoney;
    user.userCash = player.user.userCash;
}

// Adds the pending changes to the bonuses free of charge, as xilian has already taken the price
// and kept the totals within the cap.
void sureXilian(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::EquipS2C* piece = request.xilian && request.xilian->equipId.has()
                               ? livePiece(player, request.xilian->equipId.value())
                               : nullptr;
    if (!piece || piece->xilianState.value() == 0) {
        reply.retCode = kEquipInvalidCode;
        return;
    }
    for (const char* stat : kXilianStats) {
        auto& bonus = bonusField(*piece, stat);
        auto& change = changeField(*piece, stat);
        bonus = held32(std::int64_t{bonus.value()} + change.value());
        // The change is cleared and the state below goes back to 0, so a repeated confirmation is
        // refused and cannot add the same roll twice.
        change = 0;
    }
    piece->xilianState = 0;
    reply.equips.emplace().push_back(*piece);
}

// The recipes of the dev data's forge table, read once.
const std::map<std::int32_t, DazaoRecipeRow>& forgeRecipes() {
    // The table is kept for the life of the process, so an edit of the dev data shows after a
    // restart. It is read from the default folder, whatever DevServerOptions::devdataSource names.
    static const auto recipes = dazaoRecipeRows(defaultDevdataSource());
    return recipes;
}

// Unlike itemRecord, this adds no record for an item the player lacks, so a refused forge leaves
// the item list unchanged.
std::int32_t heldCount(const PlayerState& player, std::int32_t xid) {
    for (const auto& i : player.items)
        if (i.xid.value() == xid) return i.num.value();
    return 0;
}

// Makes a new piece from materials and money. The request names the kind to make by xid, which is
// the key of the recipe, and not a piece the player owns.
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
        // An entry with a count of 0 or less costs nothing and stays out of the reply.
        if (material.num <= 0) continue;
        auto& record = itemRecord(player, material.item);
        record.num = record.num.value() - material.num;
        items.push_back(record);
    }
    player.user.userMoney = player.user.userMoney.value() - recipe->second.price;
    // Sold pieces count here as well, since they stay in the list: with ids 1 to 8 and piece 8
    // sold, the new one gets 9. Reusing 8 would make livePiece stop at the sold record and never
    // find the new piece.
    std::int32_t top = 0;
    for (const auto& e : player.equips) top = std::max(top, e.id.value());
    msg::EquipS2C made = equipRecord(top + 1, recipe->first, 1, 0);
    made.modifyType = 1;
    player.equips.push_back(made);
    reply.equips.emplace().push_back(made);
    answerMoney(player, reply);
}

}  // namespace

// The cap on the sum of the re-rolled bonuses, growing from level 1 on: under devEquipRules, star
// 3 at level 4 gives 30 + 3 * 6 = 48. A kind or star without a rule gives 0, which leaves no room
// for a re-roll.
std::int32_t equipXilianCap(const EquipRules& rules, std::int32_t kind, std::int32_t level) {
    const auto rule = rules.kinds.find(kind);
    if (rule == rules.kinds.end()) return 0;
    const auto row = rules.xilian.find(rule->second.star);
    if (row == rules.xilian.end()) return 0;
    return held32(std::int64_t{row->second.shangxian} + (std::int64_t{level} - 1) * row->second.shangxianUp);
}

// Also gives 0 for a level or kind without a rule, which would read as free, so intensify refuses
// those before it asks for the cost.
std::int32_t equipStepCost(const EquipRules& rules, std::int32_t kind, std::int32_t level) {
    const EquipLevelRule* row = levelRule(rules, level);
    return row ? held32(starFactor(rules, kind, *row) * row->moneyPrice) : 0;
}

// Rounds down to whole money, and gives 0 where a rule is missing; lianhua checks the rules first,
// so it does not sell a piece for that 0.
std::int32_t equipSellPrice(const EquipRules& rules, std::int32_t kind, std::int32_t level) {
    const EquipLevelRule* row = levelRule(rules, level);
    return row ? held32(std::floor(row->sellPrice * starFactor(rules, kind, *row))) : 0;
}

EquipRules devEquipRules() {
    EquipRules rules;
    // equip.xml: star and re-roll stones of each kind.
    rules.kinds = {{2001, {3, 5, "atk"}},  {2002, {2, 3, "hp"}},  {2003, {4, 8, "speed"}},
                   {2004, {5, 12, "atk"}}, {2005, {5, 12, "hp"}}, {2006, {2, 3, "speed"}},
                   {2007, {1, 1, "atk"}},  {2008, {3, 5, "def"}}};
    // equipEnhance.xml: level L costs 500 L, sells for 100 L and needs player level L.
    for (std::int32_t level = 1; level <= 20; ++level)
        rules.levels.push_back({500 * level, 100 * level, {1, 1.2, 1.5, 2, 3}, level});
    // xilian.xml: star S caps at 10 S plus 2 S a level, costs S stones and 10 S cash.
    for (std::int32_t star = 1; star <= 5; ++star)
        rules.xilian[star] = {10 * star, 2 * star, star, 10 * star};
    // const.xml's "xilian_beishu"; level.xml: level L's copper way costs 500 L.
    rules.xilianBeishu = 2;
    // Reaches player level 50, further than the 20 equipment levels, because this table is indexed
    // by the player's level.
    for (std::int32_t level = 1; level <= 50; ++level) rules.xilianMoney.push_back(500 * level);
    return rules;
}

// Adds pieces 7 and 8 where their ids are not yet taken, so a second call makes no duplicates. The
// outcomes are replaced, not appended: a level 1 piece strengthened twice goes to 2 and then to 8.
void addEquipmentChapterState(PlayerState& player) {
    for (const auto& [id, xid] : {std::pair<std::int32_t, std::int32_t>{7, 2007}, {8, 2008}})
        if (std::none_of(player.equips.begin(), player.equips.end(),
                         [id](const msg::EquipS2C& e) { return e.id.value() == id; }))
            player.equips.push_back(equipRecord(id, xid, 1, 0));
    player.equipRules.outcomes = {{12, 1}, {13, 6}};
}

// Sets the level outright but only ever raises the money. The item counts are overwritten, zeros
// included, so 4101 and 3003 end up at none even if the player held some.
void addForgeChapterState(PlayerState& player) {
    player.user.userLevel = 30;
    player.user.userMoney = std::max(player.user.userMoney.value(), 60000);
    const std::map<std::int32_t, std::int32_t> held = {{4001, 3}, {4002, 2}, {4003, 2}, {4101, 0},
                                                       {3001, 2}, {3002, 2}, {3003, 0}, {3004, 1}};
    for (const auto& [xid, num] : held) itemRecord(player, xid).num = num;
}

// The strings are the keys of the op table, so their spelling and case, such as the small h in
// "CardArmEquiphandler", must stay as they are.
void addEquipOps(GameServer& server) {
    server.setOp("CardArmEquiphandler", armEquip);
    server.setOp("CardRemoveEquipHandler", removeEquip);
    server.setOp("EquipIntensifyHandler", intensify);
    server.setOp("EquipLianhuaHandler", lianhua);
    server.setOp("EquipXilianHandler", xilian);
    server.setOp("EquipSureXilianHandler", sureXilian);
    server.setOp("EquipDaozaoHandler", forge);
}

// Expects player.equipRules to be filled already, since it reads the stone item's id from there.
// At level 9 under devEquipRules, a piece at level 10 is refused for the player's level, and the
// money way of a re-roll costs 4500.
void addEquipmentSlotChapterState(PlayerState& player) {
    player.user.userLevel = 9;
    player.user.userMoney = std::max(player.user.userMoney.value(), 50000);
    itemRecord(player, player.equipRules.xilianshiItem).num = 30;
    for (auto& piece : player.equips) {
        // The weapon of the card off the line-up goes to the card without one.
        if (piece.id.value() == 1) setOwner(piece, 1005);
        // Card 1002's weapon carries bonuses a re-roll can lower.
        if (piece.id.value() == 4) {
            // The three bonuses are above 0, so any of them that the piece's kind re-rolls can be
            // drawn by xilian as the falling stat.
            piece.hpXilian = 8;
            piece.defXilian = 6;
            piece.speedXilian = 4;
        }
    }
}

}  // namespace devserver
