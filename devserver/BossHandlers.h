// The game server's world-boss handlers: the records of every boss, one
// boss's refresh, the challenge with its damage and refusals, the clearing
// of the challenge cooldown, the boosts, the damage ranking and the claim of
// the rank reward.
#pragma once

namespace devserver {

class GameServer;

// Adds the handlers to the server's table (the challenge replaces the plain one).
void addBossHandlers(GameServer& server);

}  // namespace devserver
