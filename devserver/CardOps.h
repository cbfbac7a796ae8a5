// The card handlers of the devserver's game server: the sale of a card and
// the claim of a codex entry, from the scripted player state and its card
// rules; each refuses what the client checks before it sends.
#pragma once

#include <cstdint>

#include "devserver/GameServer.h"
#include "devserver/Refusals.h"

namespace devserver {

// Refusals: no such live card, a deployed card, a codex entry claimed
// already, not complete, or unknown.
inline constexpr std::int32_t kSellNoCardCode = refusal::kInvalidOper;
inline constexpr std::int32_t kSellDeployedCode = refusal::kInvalidOper;
inline constexpr std::int32_t kTujianClaimedCode = refusal::kAlreadyClaimed;
inline constexpr std::int32_t kTujianIncompleteCode = refusal::kNotResource;
inline constexpr std::int32_t kTujianUnknownCode = refusal::kInvalidOper;

// The card of that id that is not deleted (modifyType 0 or above); nullptr
// without one.
msg::CardS2C* liveCard(PlayerState& player, std::int64_t id);
// Whether the line-up text (card id -> slot) names the card.
bool deployed(const PlayerState& player, std::int64_t id);

// "CardSellHandler": the card deleted and the copper of its price added.
// "LingquTujianHandler": the claim record and the entry's copper and cash.
void addCardOps(GameServer& server);

}  // namespace devserver
