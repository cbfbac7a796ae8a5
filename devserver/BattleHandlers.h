// The game server's battle handlers: the adventure's and the world boss's battles, each fought by the
// player's line-up against the mode's side with the parts its mode's model reads, and the story-seen
// request; and the battle every mode's handler puts into its reply.
#pragma once

#include <cstdint>
#include <optional>

#include "messages/VossaC2SProto.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;
struct PlayerState;
struct BattleSide;

// The battle of the player's deployed cards against `opponent` in the mode
// `battleType` (the battle manager's numbers) into the reply; true when the
// player's side wins. The outcome follows the two sides' strength unless
// `forced`, or else the player state's battleWon, asks for one (see
// fightBattle). A battle script the player state names goes as it is; so
// does the mode's scripted record where a side has no fighter.
bool putFight(const msg::VossaC2SProto& request, const PlayerState& player, const BattleSide& opponent,
              std::int32_t battleType, msg::VossaS2CProto& reply, std::optional<bool> forced = std::nullopt);

// Adds the handlers to the server's table.
void addBattleHandlers(GameServer& server);

}  // namespace devserver
