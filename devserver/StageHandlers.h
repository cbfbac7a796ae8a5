// The game server's story-map handlers: the stage fight (refusals, stamina,
// count, the clear on a win, the scripted drops, chest and level gain, full
// or reduced rewards, the fought stage first), the count reset for cash, the
// sweep's start (its level and cooldown check) and the event list that
// tells whether the travelling merchant is in town.
#pragma once

#include <cstdint>

namespace devserver {

class GameServer;

// Refusals (negative result codes, which the client's error display shows).
inline constexpr std::int32_t kStageBeyondCode = -50;   // beyond the furthest stage reached
inline constexpr std::int32_t kStageTiliCode = -51;     // stamina below the stage's cost
inline constexpr std::int32_t kStageCountCode = -52;    // the day's attempts used up
inline constexpr std::int32_t kResetCashCode = -53;     // cash below the reset's price
inline constexpr std::int32_t kSweepRefusedCode = -54;  // level below the sweep's, or cooling down

// The dev data's stage rules, as its copy table holds them: the n-th stage
// (n = (map - 1) x 10 + index) costs 5 + map stamina, gives 100 + 10 n copper
// and 20 + 2 n experience, and allows 10 attempts (3 on a map's tenth stage);
// the table ends with stage 3010.
struct StageRule {
    std::int32_t cost = 0;
    std::int32_t limit = 0;
    std::int32_t money = 0;
    std::int32_t exp = 0;
};
StageRule stageRule(std::int32_t stage);

// Adds the handlers to the server's table, the stage fight replacing the
// battle handlers' plain one.
void addStageHandlers(GameServer& server);

}  // namespace devserver
