// The first-time tutorial on the stand-in: the step each request carries is
// kept as the player's saved step (the next init reply brings it back), and
// "SkipYindaoHandler" saves a step past the tutorial table's last row, so
// that the next login counts the tutorial as over.
#pragma once

#include <cstdint>

#include "messages/VossaC2SProto.h"

namespace devserver {

class GameServer;
struct PlayerState;

// Keeps the request's tutorial step as the player's; a step below 0 (the
// requests before the first player record) changes nothing.
void keepTutorialStep(const msg::VossaC2SProto& request, PlayerState& player);

// The player back at the tutorial's first step.
void atTutorialStart(PlayerState& player);

void addTutorialOps(GameServer& server);

}  // namespace devserver
