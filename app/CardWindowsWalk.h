// The card windows' part of the walk: from home to the heroines' view tab, a
// card's details and view window, its level-up with one-key fodder to the
// end of the bar, then the evolve tab: the evolve choice, the unload prompt
// and an evolution to the card-obtained window; back home at the end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> cardWindowsWalk();
// The card windows' screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> cardWindowsScreen(const std::string& screen);
// Its screens, the topmost first: they come before the heroine scene's.
std::vector<ScreenShots::Screen> cardWindowsScreens();
