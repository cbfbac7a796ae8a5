// The adventure's handlers of the devserver's game server, from the scripted
// player state; so far the init request of the adventure chapter window.
#pragma once

#include "devserver/GameServer.h"

namespace devserver {

// "GetMaoxianInitHandler": the player's adventure records.
void addMaoxianOps(HandlerTable<GameOp>& ops);

}  // namespace devserver
