// The game server's witch-tower handlers: the record, a floor's challenge
// (a won floor pays its copper), the sweep's preparation, floors, cancel and
// claim (the swept floors' copper), the reset and the ranking, each refused
// where the client's own checks would refuse it. What pays answers the
// player's money with the record.
#pragma once

#include <cstdint>
#include <vector>

#include "devserver/Refusals.h"
#include "messages/MaoxianMessages.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;

// The floors of the dev data's tower table: 1 to kTowerTopFloor.
constexpr std::int32_t kTowerTopFloor = 20;

// Refusals of the tower's requests.
constexpr std::int32_t kTowerBusyCode = refusal::kInvalidOper;  // a sweep runs or rewards wait
constexpr std::int32_t kTowerFloorCode =
    refusal::kInvalidOper;  // another floor than the current one, or past the top
constexpr std::int32_t kTowerTargetCode = refusal::kInvalidOper;   // a sweep target outside (current, best]
constexpr std::int32_t kTowerNoSweepCode = refusal::kInvalidOper;  // a cancel with no sweep running
constexpr std::int32_t kTowerNoRewardCode = refusal::kBonusNotExists;
constexpr std::int32_t kTowerResetCode = refusal::kInvalidOper;  // no resets left, or nothing to undo

// The established player's tower after a reset: floor 1 to fight, best
// floor 8, two resets left, no sweep.
msg::MonvS2C defaultTowerRecord();
// Three ranking rows; the second one's line-up text is no JSON.
std::vector<msg::MonvpersionS2C> defaultTowerRanking();
// The copper a won floor gives (the tower table's `reward_money`); 0
// outside the floors.
std::int32_t towerFloorMoney(std::int32_t floor);

// The tower family of the player state: the record and ranking; the floor a
// sweep loses on (0: none) and whether the ranking is answered without rows.
struct TowerState {
    msg::MonvS2C monv = defaultTowerRecord();
    std::vector<msg::MonvpersionS2C> monvpersions = defaultTowerRanking();
    std::int32_t monvSweepLossFloor = 0;
    bool monvRankEmpty = false;
};

// Adds the handlers to the server's table.
void addTowerHandlers(GameServer& server);

}  // namespace devserver
