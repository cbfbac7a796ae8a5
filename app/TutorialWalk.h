// The first-time tutorial's part of the walk. On the new player's road the
// player follows the arrow through every step to the final dialogue: each
// pointed step is pictured and its target tapped, the result windows of the
// hidden steps (the victory, the level-up, the card obtained) are closed, and
// once a tap beside the target brings the skip warning, which the player
// continues; the final dialogue's OK ends the guide before the account switch. The "tutorial" chapter: the
// player back at the first step follows the arrow over the encounter map to the first stage's challenge, is
// warned once and continues, and skips there.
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
// arrow has settled on that step's target, "tutorial-1041-done" on the final
// dialogue, "tutorial-warning"), what the walk waits for ("tutorial-settled":
// the arrow on the current target; "tutorial-card": the card obtained) and
// what it taps ("tutorial-target", "tutorial-beside", "tutorial-continue",
// "tutorial-ok"); else nullptr.
std::shared_ptr<rt::DisplayObject> tutorialScreen(const std::string& screen);
// Its pictured screens, over every other (they show only while awaited).
std::vector<ScreenShots::Screen> tutorialScreens();
