// The arena's part of the walk, from home: the arena tab with its opponents,
// the waiting chest claimed, the chest list, a challenge through its
// cooldown's dialog to the battle and its victory, the arena after it; then
// the home's skill compose, its plunder door to the targets, another batch,
// and a plunder won with its fragment; with the screens it names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> arenaWalk();
// The arena screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> arenaScreen(const std::string& screen);
// Its screens, the topmost first: they come before the main shell's.
std::vector<ScreenShots::Screen> arenaScreens();
