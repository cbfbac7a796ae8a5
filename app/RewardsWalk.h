// The rewards chapter of the walk, from home: the reward cell's window on its
// login days under the seventh day's banner, a day claimed with its gift-pack
// contents, the level tab and its one-key claim; the daily task button's
// window, its first chest claimed with its reward, and a quest's go button
// jumping to the encounter map; with the screens it names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> rewardsWalk();
// The rewards screen of the name while it shows, else nullptr; also
// "rewards-claim-first", the first row's claim button, and
// "daily-go-KEYWORD", the go button of the quest with that keyword, for a tap.
std::shared_ptr<rt::DisplayObject> rewardsScreen(const std::string& screen);
// Its screens, the topmost first.
std::vector<ScreenShots::Screen> rewardsScreens();
