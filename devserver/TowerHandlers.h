// The game server's witch-tower handlers: the record, a floor's challenge,
// the sweep's preparation, floors, cancel and claim, the reset and the
// ranking, each refused with a negative code where the client's own checks
// would refuse it.
#pragma once

#include <cstdint>
#include <vector>

#include "messages/MaoxianMessages.h"

namespace devserver {

class GameServer;

// The floors of the dev data's tower table: 1 to kTowerTopFloor.
constexpr std::int32_t kTowerTopFloor = 20;

// Refusals of the tower's requests.
constexpr std::int32_t kTowerBusyCode = -40;     // a sweep runs or rewards wait
constexpr std::int32_t kTowerFloorCode = -41;    // another floor than the current one, or past the top
constexpr std::int32_t kTowerTargetCode = -42;   // a sweep target outside (current, best]
constexpr std::int32_t kTowerNoSweepCode = -43;  // a floor or cancel with no sweep running
constexpr std::int32_t kTowerNoRewardCode = -44;
constexpr std::int32_t kTowerResetCode = -45;  // no resets left, or nothing to undo

// The established player's tower after a reset: floor 1 to fight, best
// floor 8, two resets left, no sweep.
msg::MonvS2C defaultTowerRecord();
// Three ranking rows; the second one's line-up text is no JSON.
std::vector<msg::MonvpersionS2C> defaultTowerRanking();

// Adds the handlers to the server's table.
void addTowerHandlers(GameServer& server);

}  // namespace devserver
