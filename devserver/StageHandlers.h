// The game server's story-map handlers: the stage fight (refusals, stamina,
// count, the clear on a win, the scripted drops, chest and level gain, full
// or reduced rewards, the fought stage first), the count reset for cash and
// the sweep's start (its level and cooldown check).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "messages/VossaS2CProto.h"

#include "devserver/Refusals.h"

namespace devserver {

class GameServer;

// Refusals (negative result codes, which the client's error display shows).
inline constexpr std::int32_t kStageBeyondCode = refusal::kInvalidOper;  // beyond the furthest stage reached
inline constexpr std::int32_t kStageTiliCode = refusal::kNotResource;    // stamina below the stage's cost
inline constexpr std::int32_t kStageCountCode = refusal::kFightCountUsed;  // the day's attempts used up
inline constexpr std::int32_t kResetCashCode = refusal::kUserCashLow;      // cash below the reset's price
inline constexpr std::int32_t kSweepLevelCode = refusal::kUserLevelLow;    // level below the sweep's
inline constexpr std::int32_t kSweepCoolingCode = refusal::kCoolingDown;

// A stage's row of the dev data's copy table: its stamina cost, attempts a
// day, the copper and experience of a won fight, and what each drop flag of
// a won fight gives (cash, one item, one card). All 0 for a stage the table
// lacks.
struct StageRule {
    std::int32_t cost = 0;
    std::int32_t limit = 0;
    std::int32_t money = 0;
    std::int32_t exp = 0;
    std::int32_t dropCash = 0;
    std::int32_t dropItem = 0;
    std::int32_t dropCard = 0;
};
StageRule stageRule(std::int32_t stage);

// What a won fight of one stage gives once, in place of the family's own
// settings: a level (0: none), a chest (0: none) and the card drop flag.
struct StageOutcome {
    std::int32_t levelOnWin = 0;
    std::int32_t chestOnWin = 0;
    std::int32_t dropCard = 0;
};

// The stage family of the player state: the stages cleared, the chests held,
// what a won stage fight drops (the four drop fields), the chest and the
// level it gives once (0: none), a second chest it adds in the same reply
// once (0: none), whether every chest claim is refused, the sweep's cooldown
// below its VIP level, whether the travelling merchant is in town, and
// whether each of the next stage fights is won, taken in turn before the
// player's battle outcome (a walk's won fight, then a lost one).
struct StageState {
    std::vector<msg::CopyS2C> copys;
    std::vector<msg::CopyboxS2C> copyboxs;
    msg::CopyS2C stageDrops;
    std::int32_t chestOnWin = 0;
    std::int32_t levelOnWin = 0;
    std::int32_t secondChestOnWin = 0;
    bool failChestClaims = false;
    double saodangCooldownMs = 10 * 60 * 1000;
    bool merchantOpen = false;
    std::deque<bool> stageWins;
    // Scripted outcomes of single stages' next won fight (the tutorial's road).
    std::map<std::int32_t, StageOutcome> stageOutcomes;
    // The stage whose lost fight answers the card-upgrade guide's flag (0: none).
    std::int32_t guideUpgradeStage = 0;
};

// Adds the handlers to the server's table, the stage fight replacing the
// battle handlers' plain one.
void addStageHandlers(GameServer& server);

}  // namespace devserver
