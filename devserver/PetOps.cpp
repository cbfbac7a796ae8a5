/*
 * Runs the mount operations on the player's list of mounts: opening stable slots, levelling,
 * releasing, placing and taking out. A handler finds a live mount or slot, makes its checks,
 * changes the player state and puts the changed records into the reply. Released mounts stay in
 * the list under a negative modifyType, so lookups go through livePet or test that value
 * themselves. Prices, slots and level-up results come from the player's petRules, which
 * devPetRules fills with values.
 */
#include "devserver/PetOps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/GameServer.h"
#include "devserver/ItemOps.h"
#include "devserver/LineupOps.h"

namespace devserver {

namespace {

// The live mount of that id, or null.
msg::PetS2C* livePet(PlayerState& player, std::int32_t id) {
    // The first record with the id decides; if it was released, the result is null. The pointer
    // leads into player.pets and lasts until that list grows or shrinks.
    for (auto& p : player.pets)
        if (p.id.value() == id) return p.modifyType.value() < 0 ? nullptr : &p;
    return nullptr;
}

std::int32_t held32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The unlocked slot ids of `jieshuoLanwei`; none for a text that is no array of numbers.
std::set<std::int32_t> openSlots(const PlayerState& player) {
    std::set<std::int32_t> open;
    // Parsing is told not to throw, so a missing or broken text gives a value that is no array and
    // leaves no slot open. Entries that are not integers are skipped.
    const nlohmann::json ids = nlohmann::json::parse(player.user.jieshuoLanwei.value_or(""), nullptr, false);
    if (!ids.is_array()) return open;
    for (const auto& v : ids)
        if (v.is_number_integer()) open.insert(v.get<std::int32_t>());
    return open;
}

// The set keeps the ids ascending and free of duplicates, as in [1,2,3].
std::string slotsText(const std::set<std::int32_t>& open) {
    return nlohmann::json(std::vector<std::int32_t>(open.begin(), open.end())).dump();
}

// A refusal, or the live mount the request's `petId` names.
msg::PetS2C* requestPet(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::PetS2C* p =
        request.pet && request.pet->petId ? livePet(player, request.pet->petId.value()) : nullptr;
    if (!p) reply.retCode = kPetMissingCode;
    return p;
}

// Opens a slot for cash. Every check comes before the first change, so a refused request costs
// nothing.
void unlockSlot(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t id = request.pet && request.pet->posId ? request.pet->posId.value() : 0;
    const auto rule = player.petRules.slots.find(id);
    if (rule == player.petRules.slots.end()) {
        reply.retCode = kPetInvalidCode;
        return;
    }
    std::set<std::int32_t> open = openSlots(player);
    if (open.count(id)) {
        reply.retCode = kPetSlotOpenCode;
        return;
    }
    if (player.user.userLevel.value() < rule->second.level) {
        reply.retCode = kPetLevelLowCode;
        return;
    }
    // A slot without a cash price opens only by the server's own rules.
    if (rule->second.cash <= 0) {
        reply.retCode = kPetInvalidCode;
        return;
    }
    if (player.user.userCash.value() < rule->second.cash) {
        reply.retCode = kPetCashShortCode;
        return;
    }
    open.insert(id);
    player.user.jieshuoLanwei = slotsText(open);
    player.user.userCash = player.user.userCash.value() - rule->second.cash;
    auto& user = reply.user.emplace();
    user.jieshuoLanwei = player.user.jieshuoLanwei;
    user.userCash = player.user.userCash;
}

void levelUp(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::PetS2C* p = requestPet(request, player, reply);
    if (!p) return;
    const auto& levels = player.petRules.levels;
    const std::int32_t level = p->level.value();
    // The row at index level - 1 is the price of leaving that level. With ten rows, level 9 is the
    // last that can be raised.
    if (level < 1 || static_cast<std::size_t>(level) >= levels.size()) {
        reply.retCode = kPetInvalidCode;
        return;
    }
    const PetLevelRule& row = levels[static_cast<std::size_t>(level) - 1];
    if (itemCount(player, row.itemId) < row.itemNum) {
        reply.retCode = kPetPillsShortCode;
        return;
    }
    if (player.user.userMoney.value() < row.moneyPrice) {
        reply.retCode = kPetMoneyShortCode;
        return;
    }
    // Pills and copper are spent before the outcome is known, so a failed attempt costs as much as
    // a successful one.
    auto& pills = itemRecord(player, row.itemId);
    pills.num = pills.num.value() - row.itemNum;
    reply.items.emplace().push_back(pills);
    player.user.userMoney = player.user.userMoney.value() - row.moneyPrice;
    reply.user.emplace().userMoney = player.user.userMoney;
    bool success = true;
    // The outcome is taken from a queue, and an empty queue means success. The mount's rate plays
    // no part in the decision.
    if (!player.petRules.levelUpOutcomes.empty()) {
        success = player.petRules.levelUpOutcomes.front();
        player.petRules.levelUpOutcomes.pop_front();
    }
    const double rate = p->rate.value();
    if (success) {
        p->level = level + 1;
        p->rate = player.petRules.startRate;
    } else {
        // A failure raises the rate up to 1 at most; a rate that is not finite counts as 0 first.
        // A success sets it back to the start rate.
        p->rate = std::min(1.0, (std::isfinite(rate) ? rate : 0) + player.petRules.failureRise);
    }
    p->modifyType = 0;
    reply.pets.emplace().push_back(*p);
    reply.retCode = success ? kPetLevelUpSuccess : kPetLevelUpFailed;
}

void release(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::PetS2C* p = requestPet(request, player, reply);
    if (!p) return;
    // A mount standing in a slot has to be taken out before it can be released.
    if (p->posId.value() > 0) {
        reply.retCode = kPetInvalidCode;
        return;
    }
    const std::int64_t refund = petReleaseRefund(player.petRules, p->xid.value(), p->level.value());
    // The record is marked, not erased. From now on livePet reports the mount as missing.
    p->modifyType = -1;
    reply.pets.emplace().push_back(*p);
    auto& pills = itemRecord(player, player.petRules.pillItem);
    pills.num = held32(static_cast<std::int64_t>(pills.num.value()) + refund);
    reply.items.emplace().push_back(pills);
}

void place(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const auto members =
        request.pet && request.pet->buzhenIndexes ? readLineup(*request.pet->buzhenIndexes) : std::nullopt;
    // The request must name exactly one mount with its slot; an unreadable text or a longer list
    // is refused.
    if (!members || members->size() != 1) {
        reply.retCode = kPetInvalidCode;
        return;
    }
    const auto [petId, slot] = members->front();
    // The range is tested before the cast, since an id above the 32-bit maximum would not survive
    // it.
    msg::PetS2C* p = petId > 0 && petId <= std::numeric_limits<std::int32_t>::max()
                         ? livePet(player, static_cast<std::int32_t>(petId))
                         : nullptr;
    if (!p) {
        reply.retCode = kPetMissingCode;
        return;
    }
    if (!player.petRules.slots.count(slot)) {
        reply.retCode = kPetInvalidCode;
        return;
    }
    if (!openSlots(player).count(slot)) {
        reply.retCode = kPetSlotLockedCode;
        return;
    }
    // One stabled mount per kind; a stabled mount may move.
    if (p->posId.value() <= 0)
        for (const auto& other : player.pets)
            if (other.modifyType.value() >= 0 && other.posId.value() > 0 &&
                other.xid.value() == p->xid.value() && other.id.value() != p->id.value()) {
                reply.retCode = kPetInvalidCode;
                return;
            }
    // Whoever stands in the slot is moved out first and reported ahead of the new mount, so a slot
    // keeps one mount and the client learns of both changes.
    auto& changed = reply.pets.emplace();
    for (auto& other : player.pets)
        if (&other != p && other.modifyType.value() >= 0 && other.posId.value() == slot) {
            other.posId = 0;
            changed.push_back(other);
        }
    p->posId = slot;
    changed.push_back(*p);
}

void takeOut(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::PetS2C* p = requestPet(request, player, reply);
    if (!p) return;
    if (p->posId.value() <= 0) {
        reply.retCode = kPetNotStabledCode;
        return;
    }
    p->posId = 0;
    reply.pets.emplace().push_back(*p);
}

}  // namespace

// Gives back the kind's base amount plus twice the pills of the levels passed. Under devPetRules,
// kind 1 at level 3 has spent 1 + 2 pills and returns 5 + 2 * 3 = 11. An unknown kind has a base
// of 0, levels beyond the table add nothing, and pills lost in failed attempts are not counted.
std::int64_t petReleaseRefund(const PetRules& rules, std::int32_t kind, std::int32_t level) {
    std::int64_t spent = 0;
    for (std::int32_t below = 1; below < level && static_cast<std::size_t>(below) <= rules.levels.size();
         ++below)
        spent += rules.levels[static_cast<std::size_t>(below) - 1].itemNum;
    const auto base = rules.fangsheng.find(kind);
    return (base == rules.fangsheng.end() ? 0 : base->second) + 2 * spent;
}

PetRules devPetRules() {
    PetRules rules;
    // pet_upgrade.xml: leaving level L costs 1000 L copper and L soul pills (item 3101); ten levels.
    for (std::int32_t level = 1; level <= 10; ++level) rules.levels.push_back({1000 * level, 3101, level});
    // pet.xml: fangsheng_num of each kind.
    rules.fangsheng = {{1, 5}, {2, 3}, {3, 8}, {4, 2}};
    // shoulan.xml: slots 1 and 2 by level only, 3 at level 25 for 100 cash, 4 at level 35 for 300.
    rules.slots = {{1, {5, 0}}, {2, {15, 0}}, {3, {25, 100}}, {4, {35, 300}}};
    return rules;
}

void addMountsChapterState(PlayerState& player) {
    // Level, cash and copper are raised to these minimums and never lowered. Under devPetRules
    // they are enough to open slot 3 (level 25, 100 cash) but not slot 4, which needs level 35.
    player.user.userLevel = std::max(player.user.userLevel.value(), 30);
    player.user.userCash = std::max(player.user.userCash.value(), 100);
    player.user.userMoney = std::max(player.user.userMoney.value(), 20000);
    std::set<std::int32_t> open = openSlots(player);
    open.insert(1);
    open.insert(2);
    player.user.jieshuoLanwei = slotsText(open);
    // Overwrites the mount with that id, even a released one, or appends it, so running this twice
    // leaves no duplicates.
    const auto ensure = [&player](std::int32_t id, std::int32_t xid, std::int32_t level, std::int32_t posId,
                                  double rate) {
        for (auto& p : player.pets)
            if (p.id.value() == id) {
                p = petRecord(id, xid, level, posId, rate);
                return;
            }
        player.pets.push_back(petRecord(id, xid, level, posId, rate));
    };
    ensure(1, 1, 2, 1, 0.3);
    ensure(2, 2, 1, 0, 0);
    ensure(3, 4, 3, 0, 0.5);
    auto& pills = itemRecord(player, player.petRules.pillItem);
    pills.num = std::max(pills.num.value(), 10);
    // The first level-up fails and the second succeeds. Under devPetRules, two tries on mount 1 at
    // level 2 cost 2 pills and 2000 copper each.
    player.petRules.levelUpOutcomes = {false, true};
}

void addPetOps(GameServer& server) {
    server.setOp("UnlockPetHandler", unlockSlot);
    server.setOp("PetLevelUpHandler", levelUp);
    server.setOp("PetFangShengHandler", release);
    server.setOp("PetBuzhenHandler", place);
    server.setOp("PetRemoveHandler", takeOut);
}

}  // namespace devserver
