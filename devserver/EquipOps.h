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
// deleted, named twice or worn, more than three, the top level; a re-roll
// also cash short (USER_CASH_LOW) and stones short (NOT_RESOURCE), and the
// cap reached, a way not 1 to 3 or a keep without a proposal (INVALIED_OPER).
inline constexpr std::int32_t kEquipMoneyLowCode = refusal::kUserMoneyLow;
inline constexpr std::int32_t kEquipLevelLowCode = refusal::kUserLevelLow;
inline constexpr std::int32_t kEquipInvalidCode = refusal::kInvalidOper;
inline constexpr std::int32_t kEquipCashLowCode = refusal::kUserCashLow;
inline constexpr std::int32_t kEquipStonesLowCode = refusal::kNotResource;
inline constexpr std::size_t kEquipLianhuaMax = 3;
// A forge's material short (NOT_RESOURCE).
inline constexpr std::int32_t kEquipMaterialShortCode = refusal::kNotResource;

// "CardArmEquiphandler": the piece onto the card, the card's piece of that
// type off first; "CardRemoveEquipHandler": the card's piece comes off
// (refused when another card wears it). "EquipIntensifyHandler": the step's copper taken, the next outcome
// applied (a crit capped at the top level), the record answered with its modify kind and the player's copper.
// "EquipLianhuaHandler": each piece deleted (modify kind -1), floor(sell_price x factor) copper and the
// kind's stones each added, answered with the records, the copper and the stones.
// "EquipXilianHandler": the way's cost taken, changes to the three re-roll
// stats proposed from the seeded source (one negative where a bonus can take
// it, no bonus below 0, the sum of the bonuses with them within the cap), the
// proposal pending; answered with the record,
// the copper and cash and the stones. "EquipSureXilianHandler": the pending
// changes added to the bonuses and cleared.
// "EquipDaozaoHandler": the dev data's recipe of the request's `xid` makes a
// new level-1 piece in the bag (modify kind 1) for its three materials and
// its copper, answered with the materials' records, the piece and the copper;
// an unknown recipe INVALIED_OPER, a short material NOT_RESOURCE (before
// the copper), short copper USER_MONEY_LOW.
void addEquipOps(GameServer& server);

// shangxian + (level - 1) x shangxian_up of the kind's star, in 64 bits held
// to the 32-bit range; 0 for a kind without rules.
std::int32_t equipXilianCap(const EquipRules& rules, std::int32_t kind, std::int32_t level);

// int(factor x money_price) of the piece's level, and floor(sell_price x
// factor), held to the 32-bit range; 0 for a kind or level without a rule.
std::int32_t equipStepCost(const EquipRules& rules, std::int32_t kind, std::int32_t level);
std::int32_t equipSellPrice(const EquipRules& rules, std::int32_t kind, std::int32_t level);

// The equipment chapter's additions to the established player: the spare
// level-1 pieces 7 (2007) and 8 (2008) to refine, and the next two
// strengthens scripted: a success, then a six-level crit.
void addEquipmentChapterState(PlayerState& player);

// The equipment-slot chapter's additions to the established player: level 9,
// re-roll stones and copper for a few re-rolls, the weapon 1 on card 1005 (so
// both deployed cards, 1002 and 1005, wear one), and bonuses on card 1002's
// weapon 4.
void addEquipmentSlotChapterState(PlayerState& player);
// The forge chapter's additions to the established player: level 30, copper
// for several forges, everything recipe 2001 needs and one 陨铁 (4003) more,
// no 装备图谱 (4101) so that the accessory on show is short, and skill
// fragments 3001, 3002 and the new 3004 without 3003: the new kind 1014 is
// the one to compose, every other kind lacks 3003.
void addForgeChapterState(PlayerState& player);

}  // namespace devserver
