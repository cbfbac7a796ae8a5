// The game server's battle handlers: the battle requests of the modes but the tower, the arena and the
// plunder, each answered with the scripted battle record the player state names and the parts its mode's
// model reads, and the story-seen request.
#pragma once

#include "messages/VossaC2SProto.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;
struct PlayerState;

// The scripted record of the mode into the reply (the monsters' for
// `monsters`, else the other player's), its winner as the player state
// says; true when the player's side wins. A named script goes as it is.
bool putScriptedBattle(const msg::VossaC2SProto& request, const PlayerState& player,
                       msg::VossaS2CProto& reply, bool monsters);

// Adds the handlers to the server's table.
void addBattleHandlers(GameServer& server);

}  // namespace devserver
