// The adventure's handlers of the devserver's game server, from the scripted
// player state: the init request, the ordinary challenge and the progress
// that a boss battle reports.
#pragma once

#include <vector>

#include "devserver/GameServer.h"

namespace devserver {

// Refusals of an adventure challenge: a stage the tables lack or that is not
// open now; courage short of the stage's cost.
inline constexpr std::int32_t kMaoxianClosedCode = -50;
inline constexpr std::int32_t kMaoxianCourageCode = -51;

// "GetMaoxianInitHandler": the player's adventure records.
// "ChallengeMaoxianHandler": takes the courage, counts a step (the next
// small stage current once the stage's steps are done), pays the base reward
// and the next scripted outcome, and answers with the touched record first.
void addMaoxianOps(HandlerTable<GameOp>& ops);

// The dev data's adventure small stages, and the progress the default player
// starts with: middle stage 1 cleared, middle stage 2 on its first stage.
std::vector<MaoxianStage> defaultMaoxianStages();
std::vector<msg::MaoxianS2C> defaultMaoxians();

// The boss battle's progress: the boss current in its middle stage, a win
// setting `flag` 1 and opening the next middle stage on its first small
// stage; the touched record first. False for a stage that is not a boss
// stage open now.
bool applyMaoxianBattle(std::int32_t xid, bool won, PlayerState& player, msg::VossaS2CProto& reply);

}  // namespace devserver
