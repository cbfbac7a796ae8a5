// The adventure family of the devserver's game server: its part of the
// player state, and its handlers: the init request, the ordinary challenge,
// the progress that a boss battle reports, and the courage it costs (the
// refill and the purchase).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "devserver/Refusals.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;
struct PlayerState;

// One adventure small stage as the dev data's small-stage table has it.
struct MaoxianStage {
    std::int32_t id = 0;
    std::int32_t tag = 0;  // its middle stage
    std::int32_t step = 1;
    std::int32_t costYongqi = 0;
    std::int32_t baseExp = 0;
    std::int32_t baseMoney = 0;
    std::int32_t rewardExp = 0;
    std::int32_t rewardMoney = 0;
    std::int32_t dropCash = 0;
};

struct AdventureState {
    // The middle stage the adventure battles report progress for.
    std::int32_t maoxianTag = 1;
    // The records the adventure's init request answers with.
    std::vector<msg::MaoxianS2C> maoxians;
    // The small stages, and the outcomes {jiangliType, boxType} of the
    // ordinary challenges, taken in turn.
    std::vector<MaoxianStage> maoxianStages;
    std::vector<std::pair<std::int32_t, std::int32_t>> maoxianOutcomes;
    std::size_t maoxianOutcomeNext = 0;
    // Courage purchases allowed today: constant "yongqi_limit" plus the VIP
    // row's allowance of the dev data at the player's VIP level.
    std::int32_t yongqiBuyCap = 7;
};

// Refusals of an adventure challenge: a stage the tables lack or that is not
// open now; courage short of the stage's cost.
inline constexpr std::int32_t kMaoxianClosedCode = refusal::kInvalidOper;
inline constexpr std::int32_t kMaoxianCourageCode = refusal::kNotResource;
// Refusals of a courage purchase: cash short, the day's purchases used up,
// courage already full.
inline constexpr std::int32_t kCourageCashShortCode = refusal::kUserCashLow;
inline constexpr std::int32_t kCourageBuyCapCode = refusal::kCourageBuyLimit;
inline constexpr std::int32_t kCourageFullCode = refusal::kInvalidOper;

// "GetMaoxianInitHandler": the player's adventure records.
// "ChallengeMaoxianHandler": takes the courage, counts a step (the next
// small stage current once the stage's steps are done), pays the base reward
// and the next scripted outcome, and answers with the touched record first.
// "GetYongqiHandler" fills courage up (no next refresh, as it is full);
// "BuYongqiHandler" sells one courage purchase (5 courage) at 20 cash times
// its number.
void addMaoxianOps(GameServer& server);

// The dev data's adventure small stages, and the progress the default player
// starts with: middle stage 1 cleared, middle stage 2 on its first stage.
std::vector<MaoxianStage> defaultMaoxianStages();
std::vector<msg::MaoxianS2C> defaultMaoxians();

// Whether the player's courage is below the small stage's cost; a stage the
// tables lack costs nothing. The boss battle is refused before it is fought.
bool maoxianCourageShort(std::int32_t xid, const PlayerState& player);

// The boss battle's progress: the stage's courage taken, won or lost; the
// boss current in its middle stage, a win setting `flag` 1 and opening the
// next middle stage on its first small stage; the touched record first.
// False for a stage that is not a boss stage open now.
bool applyMaoxianBattle(std::int32_t xid, bool won, PlayerState& player, msg::VossaS2CProto& reply);

}  // namespace devserver
