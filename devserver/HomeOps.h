// The home's handlers of the devserver's game server: the money-tree harvest,
// the notice poll with its chat and mail extras, and the guild's init and
// list requests, from the scripted player state.
#pragma once

#include "devserver/GameServer.h"

namespace devserver {

// Result codes of a refused harvest: no harvest left, or the tree cooling down.
inline constexpr std::int32_t kTreeEmptyCode = -50;
inline constexpr std::int32_t kTreeCoolingCode = -51;
// The guild's "没有帮会" for an init request without a guild.
inline constexpr std::int32_t kNoGuildCode = 4012;

// "YaoqianHandler": one harvest less and the next cooldown; copper of the
// level row, doubled from the VIP rule on, and on the cash tree its cash
// doubled the same way; refused without harvests or while cooling.
// "GetServerNoticeHandler": the scripted notices with the chat and mail
// extras. "GetBanghuiInitHandler": the membership, refused without a guild;
// "GetBanghuiListHandler": the guild list with the membership.
void addHomeOps(HandlerTable<GameOp>& ops);

// The established player's home: login-day and level rewards to claim, no
// guild yet (a guild exists to join), and two notices, one naming a player
// whose name holds markup.
void addHomeState(PlayerState& player);

}  // namespace devserver
