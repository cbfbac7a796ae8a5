// The first-time tutorial's part of the walk. On the new player's road: the
// first step pointed at, a tap beside its target with the skip warning, and
// the skip, before the account switch. The "tutorial" chapter: the player
// back at the first step follows the arrow over the encounter map to the
// first stage's challenge, is warned once and continues, and skips there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

// The new player's steps between the game's entry and the account switch.
std::vector<MainShellWalk::Step> tutorialRoadWalk();
std::vector<MainShellWalk::Step> tutorialWalk();
// The tutorial's screens of the name ("tutorial-<step>-<click name>" once the
// arrow has settled on that step's target, "tutorial-warning"), and what the
// walk taps ("tutorial-target", "tutorial-beside", "tutorial-continue",
// "tutorial-ok"); else nullptr.
std::shared_ptr<rt::DisplayObject> tutorialScreen(const std::string& screen);
// Its pictured screens, over every other (they show only while awaited).
std::vector<ScreenShots::Screen> tutorialScreens();
