// The game server's battle: two sides fought out duel by duel under the
// rules the client replays a record with (normal attacks, crits and dodges,
// the element advantage, the speed that decides who strikes first), and the
// record of it that a battle reply carries.
#pragma once

#include <cstdint>
#include <optional>

#include "devserver/BattleScripts.h"
#include "devserver/BattleSides.h"

namespace devserver {

// The most ticks one battle lasts: a fight still undecided there ends on its
// round, won by the side with the larger share of hit points left.
inline constexpr int kMostBattleTicks = 120;
// The ticks an asked-for outcome out of the luck's reach is fought for
// before the asked-for side wins its round.
inline constexpr int kForcedRoundTicks = 12;

// The record of `attacker` fighting `defender` in the mode `battleType`.
// Each round is fought by the current fighter of each side: they strike in
// turn, the faster first, each blow the attack with the element bonus less
// half the defence (at least 1), until one falls; the winner stays in with
// the hit points and the speed it has left. The side with fighters left wins.
//
// `attackerWins`, when given, is the outcome a walk asks for. Where the sides'
// strength gives the other, the asked-for side has luck: all its blows crit,
// then every second blow at it is dodged too, then every one, the least of
// these that makes it win within kMostBattleTicks; a side that cannot win
// even so fights kForcedRoundTicks ticks with the most luck, and wins the
// round it stands in then, and the battle, all the same.
//
// Both sides need a fighter: throws std::invalid_argument for an empty one.
BattleRecord fightBattle(const BattleSide& attacker, const BattleSide& defender, std::int32_t battleType,
                         std::optional<bool> attackerWins = std::nullopt);

}  // namespace devserver
