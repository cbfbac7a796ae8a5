// The reward family of the devserver's game server: its part of the player
// state (the login-day, level-up and gift-pack claim lists, today's daily
// quest counts and claimed chests) beside its handlers: the login-day and
// level-up bundle claims, one at a time or all at once, and the daily score
// chests. The bundles and chests are read from the dev data's tables.
#pragma once

#include <cstdint>

#include "devserver/Refusals.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;
struct PlayerState;

// Refusals of the family's requests.
inline constexpr std::int32_t kRewardTakenCode = refusal::kRepeatedOper;   // claimed already
inline constexpr std::int32_t kRewardNotOpenCode = refusal::kInvalidOper;  // ahead, unknown, none for one-key

struct RewardState {
    RewardState();
    // The claim lists of the init reply: login days and levels still open,
    // gift packs claimable now.
    msg::RewardsS2C rewards;
    // Today's quest counts (quest id to count) and claimed chest ids.
    msg::DailyquestS2C dailyquest;
};

// "DengluLibaoHandler" and "ShengjiLibaoHandler": the named bundle when it
// is open and within the login days (the level), its id dropped from the
// list; "OnekeyDengluLibaoHandler" and "OnekeyShengjiLibaoHandler": every
// such bundle, refused when there is none; "DailyTaskRewardHandler": a chest
// the day's score reaches and not claimed yet, then listed as claimed. A
// bundle gives its copper, cash, item, card and mount.
void addRewardOps(GameServer& server);

// The day's score of a record: the points of each quest of the task table
// whose count reaches its target.
std::int32_t dailyScoreOf(const msg::DailyquestS2C& record);

// The rewards chapter's start: seven login days with days 2 to 8 open, so
// that the seventh day's banner shows; quests 1, 2, 4 and 9 done (30 of 75,
// the first chest reached), quest 3 open.
void addRewardsChapterState(PlayerState& player);

}  // namespace devserver
