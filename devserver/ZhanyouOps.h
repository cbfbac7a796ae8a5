// The comrade-recruitment handler of the devserver's game server.
#pragma once

#include "devserver/GameServer.h"

namespace devserver {

// "GetDataHandler": the player's recruitment record.
void addZhanyouOps(GameServer& server);

}  // namespace devserver
