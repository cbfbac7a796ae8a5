// The witch tower's and the world bosses' part of the walk, after the
// codex's (which ends on the home): the encounter map's tower door, the tower
// window, its floor rewards and ranking, one floor's battle with its result
// over the window, the next-floor target and the next floor, a sweep set up
// (a target typed above the best floor refused first), counting down, cancelled through its dialog, its
// rewards claimed, and a reset; then the home's boss marker, the boss list on the open boss's page, the next
// page by its arrow, the special heroines, the damage ranking, the rank reward claimed, the attack window, a
// money boost, a challenge's battle (after which the list opens again with the attack window over it) and the
// cooldown's clearing dialog, declined. The walk's server clock stands inside
// the first boss's daily window (the stand-in's --clock).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

// The steps, to be appended after the codex's.
std::vector<MainShellWalk::Step> towerBossWalk();
// The screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> towerBossScreen(const std::string& screen);
// Its screens, the topmost first: they come before every other screen, since
// their windows lie over the scenes.
std::vector<ScreenShots::Screen> towerBossScreens();
