// The equipment family's handlers: arming and removing a card's pieces,
// strengthening a piece for its step's copper with a scripted outcome, and
// refining up to three spare pieces into copper and re-roll stones, on the
// account's state and its equipment rules (EquipRules.h). Each refuses, with
// a code of the client's result-code table, what the client checks before it
// sends.
#pragma once

#include <cstdint>

#include "devserver/EquipRules.h"
#include "devserver/Refusals.h"

namespace devserver {

class GameServer;
struct PlayerState;

// Refusals: copper short (USER_MONEY_LOW), the player's level below the
// row's (USER_LEVEL_LOW), anything else (INVALIED_OPER): a piece missing,
// deleted, named twice or worn, more than three, the top level.
inline constexpr std::int32_t kEquipMoneyLowCode = refusal::kUserMoneyLow;
inline constexpr std::int32_t kEquipLevelLowCode = refusal::kUserLevelLow;
inline constexpr std::int32_t kEquipInvalidCode = refusal::kInvalidOper;
inline constexpr std::size_t kEquipLianhuaMax = 3;
// A forge's material short (NOT_RESOURCE).
inline constexpr std::int32_t kEquipMaterialShortCode = refusal::kNotResource;

// "CardArmEquiphandler": the piece onto the card, the card's piece of that
// type off first; "CardRemoveEquipHandler": the card's piece comes off
// (refused when another card wears it). "EquipIntensifyHandler": the step's copper taken, the next outcome
// applied (a crit capped at the top level), the record answered with its modify kind and the player's copper.
// "EquipLianhuaHandler": each piece deleted (modify kind -1), floor(sell_price x factor) copper and the
// kind's stones each added, answered with the records, the copper and the stones.
// "EquipDaozaoHandler": the dev data's recipe of the request's `xid` makes a
// new level-1 piece in the bag (modify kind 1) for its three materials and
// its copper, answered with the materials' records, the piece and the copper;
// an unknown recipe INVALIED_OPER, a short material NOT_RESOURCE (before
// the copper), short copper USER_MONEY_LOW.
void addEquipOps(GameServer& server);

// int(factor x money_price) of the piece's level, and floor(sell_price x
// factor), held to the 32-bit range; 0 for a kind or level without a rule.
std::int32_t equipStepCost(const EquipRules& rules, std::int32_t kind, std::int32_t level);
std::int32_t equipSellPrice(const EquipRules& rules, std::int32_t kind, std::int32_t level);

// The equipment chapter's additions to the established player: the spare
// level-1 pieces 7 (2007) and 8 (2008) to refine, and the next two
// strengthens scripted: a success, then a six-level crit.
void addEquipmentChapterState(PlayerState& player);

// The forge chapter's additions to the established player: level 30, copper
// for several forges, everything recipe 2001 needs and one 陨铁 (4003) more,
// no 装备图谱 (4101) so that the accessory on show is short, and skill
// fragments 3001, 3002 and the new 3004 without 3003: the new kind 1014 is
// the one to compose, every other kind lacks 3003.
void addForgeChapterState(PlayerState& player);

}  // namespace devserver
