// The game server's chapter chest handler: "DrawCopyBoxHandler" claims a
// free chest (its rewards given) or buys a chest for sale (its price taken
// in its currency, refused when short, its item given); either marks the
// chest removed. A player state that says so refuses every claim.
#pragma once

#include <cstdint>

#include "devserver/Refusals.h"

namespace devserver {

class GameServer;

// Refusals (negative result codes, which the client's error display shows).
inline constexpr std::int32_t kChestNotHeldCode = refusal::kInvalidOper;  // no such chest held
inline constexpr std::int32_t kChestMoneyShortCode = refusal::kUserMoneyLow;
inline constexpr std::int32_t kChestCashShortCode = refusal::kUserCashLow;
inline constexpr std::int32_t kChestFailCode =
    refusal::kHandleFailed;  // the scripted claim that keeps failing

// The dev data's chests, as its copy_box table holds them.
struct ChestRule {
    bool forSale = false;
    bool paysCash = false;
    std::int32_t price = 0;
    std::int32_t item = 0;
    std::int32_t itemNum = 0;
    std::int32_t cash = 0;
    std::int32_t money = 0;
};
// The rule of a chest id; a rule with no item for an id the table lacks.
ChestRule chestRule(std::int32_t id);

// Adds the handler to the server's table.
void addCopyBoxHandlers(GameServer& server);

}  // namespace devserver
