// The arena and the plunder of the devserver's game server: its family of
// the player state (the arena record, the offered opponents and their ranks,
// the rank bands' chests, the plunder's batch) and its six handlers, each
// refusing what the client checks. Opponents and plunder targets are players
// of the world's roster (and, for the plunder, robots of the monster table).
#pragma once

#include <cstdint>
#include <vector>

#include "devserver/Refusals.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;
struct PlayerState;

// Refusals of the arena's and the plunder's requests.
constexpr std::int32_t kArenaRankChangedCode = refusal::kRankChanged;  // the opponent's rank moved
constexpr std::int32_t kArenaCoolingCode = refusal::kCoolingDown;      // a cooldown without cash
constexpr std::int32_t kArenaCashShortCode = refusal::kUserCashLow;    // cash below the cooldown's price
constexpr std::int32_t kArenaChestNotDueCode = refusal::kChestNotDue;  // no chest to refresh or claim
constexpr std::int32_t kArenaFlagsShortCode = refusal::kFlagsShort;    // too few war flags

// One band of the dev data's rank table: its last rank, its chest, and what
// a challenge of a rank in the band gives (a lost one the copper and
// experience times const "Fight_Shibai_Modulus", no item).
struct ArenaBand {
    std::int32_t lastRank = 0;
    std::int32_t money = 0;
    std::int32_t item = 0;
    std::int32_t itemNum = 0;
    std::int32_t shengwang = 0;
    std::int32_t rewardMoney = 0;
    std::int32_t rewardExp = 0;
    std::int32_t rewardItem = 0;
    std::int32_t rewardItemNum = 0;
};

// One offered opponent: a roster player at an arena rank.
struct ArenaOpponent {
    std::int32_t userId = 0;
    std::int32_t rank = 0;
};

// The record a new account starts with: rank 500, no cooldown, no chest
// waiting, the next chest's time still unset (the first arena reply sets it).
msg::LeitaiS2C defaultArenaRecord();

// The arena family of the player state.
struct ArenaState {
    msg::LeitaiS2C leitai = defaultArenaRecord();
    // The opponents of the last arena reply; empty until the first.
    std::vector<ArenaOpponent> opponents;
    // The bands in table order, as the dev data's table `rank` has them.
    std::vector<ArenaBand> bands{
        {1, 50000, 1001, 5, 2000, 10000, 500, 1002, 5}, {3, 25000, 1001, 5, 1000, 5000, 250, 1002, 4},
        {10, 16666, 1001, 4, 666, 3333, 166, 1002, 3},  {50, 12500, 1001, 4, 500, 2500, 125, 1002, 2},
        {100, 10000, 1001, 3, 400, 2000, 100, 1002, 1}, {500, 8333, 1001, 3, 333, 1666, 83, 1002, 1},
        {1000, 7142, 1001, 2, 285, 1428, 71, 1002, 1},  {5000, 6250, 1001, 2, 250, 1250, 62, 1002, 1},
        {10000, 5555, 1001, 1, 222, 1111, 55, 1002, 1}};
    // War flags per challenge ("leitai_qizhi_num"), cooldown seconds per cash
    // ("fight_time_unit"), the cooldown a challenge starts, the time between chests.
    std::int32_t arenaFlagCost = 1;
    std::int32_t arenaTimeUnit = 60;
    std::uint64_t arenaCooldownMs = 10 * 60 * 1000;
    std::uint64_t arenaChestPeriodMs = 2 * 60 * 60 * 1000;
    // A cooldown the first arena reply starts, that long from its time (a
    // walk chapter's), then cleared; 0 for none.
    std::uint64_t arenaPendingCooldownMs = 0;
    // The plunder's batch answered next (the two alternate).
    std::int32_t robBatch = 0;
};

// The band of a rank: the first whose last rank is at least it; null beyond.
const ArenaBand* arenaBand(const ArenaState& arena, std::int32_t rank);

// The arena chapter's starting state: level 30 with flags and cash, rank 120
// with the chest of that rank waiting, a cooldown ending 10 minutes after
// the first arena reply, and the third fragment of the composable skills
// (item 3003) missing.
void addArenaChapterState(PlayerState& player);

// "GetLeitaiHandler", "ChallengeLeitaiHanlder", "RefreshBoxLeitaiHandler",
// "GetBoxLeitaiHandler", "GetRobTargetHandler" and "RobUserHandler".
void addArenaHandlers(GameServer& server);

}  // namespace devserver
