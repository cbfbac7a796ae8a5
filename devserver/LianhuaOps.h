// The furnace family's handlers: melting a spare card into souls for its
// copper fee, and composing a card from its fragments, on the account's
// state and its furnace rules (LianhuaRules.h). Each refuses, with a code of
// the client's result-code table, what the client checks before it sends.
#pragma once

#include <cstdint>

#include "devserver/LianhuaRules.h"
#include "devserver/Refusals.h"

namespace devserver {

class GameServer;
struct PlayerState;

// Refusals: the player below the furnace's level (USER_LEVEL_LOW); a card
// not owned, deployed or giving no souls, or an item that composes nothing
// (INVALIED_OPER); copper short (USER_MONEY_LOW); fragments short
// (NOT_RESOURCE); the card capacity reached (CARD_CAPACITY_REACHED).
inline constexpr std::int32_t kLianhuaLevelLowCode = refusal::kUserLevelLow;
inline constexpr std::int32_t kLianhuaInvalidCode = refusal::kInvalidOper;
inline constexpr std::int32_t kLianhuaMoneyShortCode = refusal::kUserMoneyLow;
inline constexpr std::int32_t kLianhuaFragmentsShortCode = refusal::kNotResource;
inline constexpr std::int32_t kLianhuaCapacityCode = refusal::kCardCapacityReached;

// "LianhuaCardHandler": the card deleted (modify kind -1), its souls added to
// `userHun` and its fee taken, answered with both and the card.
// "CardComposeHandler": the fragments spent, the card added (modify kind 1,
// the reply's only card), answered with the bag entry too.
void addLianhuaOps(GameServer& server);

// The card capacity the furnace and the shop check (the draw family's).
std::int32_t liveCardCount(const PlayerState& player);

// The furnace chapter's additions to the established player: level 30,
// copper, souls, cash for a refresh, a spare 小兵娘 (801), ten of fragment
// 3203 and the shop's change time past.
void addFurnaceChapterState(PlayerState& player);

}  // namespace devserver
