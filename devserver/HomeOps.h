// The home's handlers of the devserver's game server: the money-tree harvest,
// and the notice poll with its chat and mail extras, from the scripted
// player state.
#pragma once

#include "devserver/GameServer.h"
#include "devserver/Refusals.h"
#include "devserver/World.h"

namespace devserver {

// Result codes of a refused harvest: no harvest left, or the tree cooling down.
inline constexpr std::int32_t kTreeEmptyCode = refusal::kMoneyTreeEnd;
inline constexpr std::int32_t kTreeCoolingCode = refusal::kTimeNotAchieved;

// "YaoqianHandler": one harvest less and the next cooldown; copper of the
// level row, doubled from the VIP rule on, and on the cash tree its cash
// doubled the same way; refused without harvests or while cooling.
// "GetServerNoticeHandler": the world's notices with the chat and mail
// extras.
void addHomeOps(GameServer& server);

// The established player's home: login-day and level rewards to claim, no
// guild yet (the world's guild is there to join).
void addHomeState(PlayerState& player);

// What the notice poll and the init reply tell of what the player shares:
// whether chat lines came that it has not read, and its unread mail.
msg::ExtrdataS2C sharedExtras(const PlayerState& player, const World& world);

}  // namespace devserver
