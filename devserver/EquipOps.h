// The equipment handlers of the devserver's game server: strengthening a
// piece for its step's copper with a scripted outcome, and refining up to
// three spare pieces into copper and re-roll stones. Each refuses, with a
// code of the client's result-code table, what the client checks before it
// sends.
#pragma once

#include <cstdint>

#include "devserver/GameServer.h"

namespace devserver {

// Refusals: copper short (USER_MONEY_LOW), the player's level below the
// row's (USER_LEVEL_LOW), anything else (INVALIED_OPER): a piece missing,
// deleted, named twice or worn, more than three, the top level.
inline constexpr std::int32_t kEquipMoneyLowCode = -4;
inline constexpr std::int32_t kEquipLevelLowCode = -3;
inline constexpr std::int32_t kEquipInvalidCode = -12;
inline constexpr std::size_t kEquipLianhuaMax = 3;

// "EquipIntensifyHandler": the step's copper taken, the next outcome applied
// (a crit capped at the top level), the record answered with its modify kind
// and the player's copper. "EquipLianhuaHandler": each piece deleted (modify
// kind -1), floor(sell_price x factor) copper and the kind's stones each
// added, answered with the records, the copper and the stones.
void addEquipOps(HandlerTable<GameOp>& ops);

// The dev data's equipment rules.
EquipRules devEquipRules();

// int(factor x money_price) of the piece's level, and floor(sell_price x
// factor), held to the 32-bit range; 0 for a kind or level without a rule.
std::int32_t equipStepCost(const EquipRules& rules, std::int32_t kind, std::int32_t level);
std::int32_t equipSellPrice(const EquipRules& rules, std::int32_t kind, std::int32_t level);

}  // namespace devserver
