// The gift-code handler of the devserver's game server, over the scripted
// codes of the player state.
#pragma once

#include "devserver/GameServer.h"
#include "devserver/Refusals.h"

namespace devserver {

// Refusals of a gift code: not a code, redeemed by this player already, used
// by another player, its pack expired.
inline constexpr std::int32_t kCdKeyWrongCode = refusal::kCdKeyWrong;
inline constexpr std::int32_t kCdKeyRedeemedCode = refusal::kAlreadyClaimed;
inline constexpr std::int32_t kCdKeyUsedCode = refusal::kCdKeyAlreadyClaimed;
inline constexpr std::int32_t kCdKeyExpiredCode = refusal::kPackNotExists;

// "CDKeyRewardHandler_V2": the pack's name and rewards of a scripted code,
// once per player; refused with the codes above.
void addGiftCodeOps(GameServer& server);

// The walk's codes: "vossa2026" gives 500 copper and two of item 1001,
// "usedcode" was used by another player, "oldcode" expired.
void addGiftCodeState(PlayerState& player);

}  // namespace devserver
