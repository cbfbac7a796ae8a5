// The gold mines of the devserver's game server: its family of the player
// state (who holds which mine, the operation cooldown, the mine log) and its
// ten handlers. Holders other than the player are players of the world's
// roster; the mines' rows are those of the dev data's table `jinkuang`.
#pragma once

#include <cstdint>
#include <vector>

#include "devserver/Refusals.h"
#include "messages/MineMessages.h"

namespace devserver {

class GameServer;
struct PlayerState;

// The mine results the client reads, besides 1.
constexpr std::int32_t kMineFree = refusal::kMineFree;
constexpr std::int32_t kMineFightMainFirst = refusal::kMineFightMainFirst;
constexpr std::int32_t kMineMainNobody = refusal::kMineMainNobody;
constexpr std::int32_t kMineSelfAttach = refusal::kMineSelfAttach;
constexpr std::int32_t kMineMainNotFriend = refusal::kMineMainNotFriend;
constexpr std::int32_t kMineNotMainsFriend = refusal::kMineNotMainsFriend;
constexpr std::int32_t kMineAssistantTaken = refusal::kMineAssistantTaken;
constexpr std::int32_t kMinePlunderMainFirst = refusal::kMinePlunderMainFirst;
constexpr std::int32_t kMineNotYours = refusal::kMineNotYours;

// One held mine: the holder and since when. A hold made before the clock
// is known (a starting state) gives how long it has been held instead,
// turned into its start by the first mine request.
struct MineHold {
    std::int32_t mine = 0;
    std::int32_t userId = 0;
    std::uint64_t occupiedAt = 0;
    std::uint64_t heldForMs = 0;
};

// The mine family of the player state.
struct MineState {
    // Every account finds the first area's main and single mine held by the roster.
    std::vector<MineHold> mineHolds{{1, 20001, 0, 3 * 3600 * 1000}, {4, 20002, 0, 3600 * 1000}};
    // When the cooldown of plunder and expulsion ends (0: none), and how long one lasts.
    std::uint64_t mineCooldownUntil = 0;
    std::uint64_t mineCooldownMs = 10 * 60 * 1000;
    std::vector<msg::JinkuanglogS2C> mineLogs;
    // While true, the logs' times are how long before the first reply that
    // lists them they happened; that reply dates them on the server's clock.
    bool mineLogsUndated = false;
    // The settlement period in seconds ("jiesuan_zhouqi") and the plunder
    // share ("jinkuang_lveduo_chenggong") of the dev data's constants.
    std::int32_t minePeriodSeconds = 3600;
    double minePlunderShare = 0.2;
};

// The walk's mines: arena rank 120 (the first area closed, the second open),
// VIP 2; in the second area the player's single mine held 2 h 5 min, the main
// mine held by a friend, a single mine held 5 h by a player who is no friend,
// a log entry with money and one without.
void addMinesChapterState(PlayerState& player);

void addMineHandlers(GameServer& server);

}  // namespace devserver
