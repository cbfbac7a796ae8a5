// The maid's handlers of the devserver's game server: flowers for cash,
// the favour with its cooldown (skipped for cash), and her level-up for
// copper or cash; each refuses what the client checks before it sends.
#pragma once

#include "devserver/GameServer.h"
#include "devserver/Refusals.h"

namespace devserver {

// Refusals: cash or copper short, favours used up, stamina full, the
// cooldown running (without the cash skip), her highest level, the
// player's level below the row's for the copper way.
inline constexpr std::int32_t kNvpuCashShortCode = refusal::kUserCashLow;
inline constexpr std::int32_t kNvpuMoneyShortCode = refusal::kUserMoneyLow;
inline constexpr std::int32_t kNvpuFavoursCode = refusal::kChanmianFull;
inline constexpr std::int32_t kNvpuTiliFullCode = refusal::kTiliFull;
inline constexpr std::int32_t kNvpuCoolingCode = refusal::kTimeNotAchieved;
inline constexpr std::int32_t kNvpuTopCode = refusal::kInvalidOper;
inline constexpr std::int32_t kNvpuLevelCode = refusal::kUserLevelLow;

// "NvpuSonghuaHandler", "NvpuChanmianHandler", "NvpuLevelUphandler".
void addNvpuOps(GameServer& server);

}  // namespace devserver
