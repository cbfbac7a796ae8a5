// The game server's battle handlers: the eight modes' battle requests, each
// answered with the scripted battle record the player state names and the
// parts its mode's model reads, and the story-seen request.
#pragma once

namespace devserver {

class GameServer;

// Adds the handlers to the server's table.
void addBattleHandlers(GameServer& server);

}  // namespace devserver
