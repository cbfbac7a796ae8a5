// The rankings' part of the walk, from the arena: the level board, a worship
// and its reward, the same player refused, the arena, win-streak and
// recharge boards, the player hidden on the recharge board; then the
// prestige exchange, its limit-2 good bought twice, the list after it; with
// the screens it names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> rankingWalk();
// The rankings' screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> rankingScreen(const std::string& screen);
// Its pictured screens, the topmost first: they come before the arena's.
std::vector<ScreenShots::Screen> rankingScreens();
