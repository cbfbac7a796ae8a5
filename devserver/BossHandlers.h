// The game server's world-boss handlers: the records of every boss, one
// boss's refresh, the challenge with its damage and refusals, the clearing
// of the challenge cooldown, the boosts, the damage ranking and the claim of
// the rank reward.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;

// The world bosses' records and damage ranking a player starts with.
std::vector<msg::BosstiaozhanS2C> defaultBossRecords();
std::vector<msg::BosspaimingpersionS2C> defaultBossRanking();
std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> defaultBossWindows();

// The boss family of the player state: a record per boss (six heroines on
// boss 1, fewer on boss 2), the damage ranking, whether the ranking is
// answered without rows and whether the claim is answered with a missing
// resource; each boss's daily window as seconds of the local day, both ends
// inside (the dev data's boss rows); a boss without one is never out of time.
struct BossState {
    std::vector<msg::BosstiaozhanS2C> bosstiaozhans = defaultBossRecords();
    std::vector<msg::BosspaimingpersionS2C> bosspaimingpersions = defaultBossRanking();
    bool bossRankEmpty = false;
    bool bossRewardMissing = false;
    std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> bossWindows = defaultBossWindows();
};

// Adds the handlers to the server's table (the challenge replaces the plain one).
void addBossHandlers(GameServer& server);

}  // namespace devserver
