// The maid's handlers of the devserver's game server: flowers for cash,
// the favour with its cooldown (skipped for cash), and her level-up for
// copper or cash; each refuses what the client checks before it sends.
#pragma once

#include "devserver/GameServer.h"

namespace devserver {

// Refusals: cash or copper short, favours used up, stamina full, the
// cooldown running (without the cash skip), her highest level, the
// player's level below the row's for the copper way.
inline constexpr std::int32_t kNvpuShortCode = -80;
inline constexpr std::int32_t kNvpuFavoursCode = -81;
inline constexpr std::int32_t kNvpuTiliFullCode = -82;
inline constexpr std::int32_t kNvpuCoolingCode = -83;
inline constexpr std::int32_t kNvpuTopCode = -84;
inline constexpr std::int32_t kNvpuLevelCode = -85;

// "NvpuSonghuaHandler", "NvpuChanmianHandler", "NvpuLevelUphandler".
void addNvpuOps(HandlerTable<GameOp>& ops);

}  // namespace devserver
