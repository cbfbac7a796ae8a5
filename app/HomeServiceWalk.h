// The home's service windows' part of the walk: the bag with an experience
// pill used (its floating text, then the level-up window), the stamina
// window through the help window, and the maid (flowers, then the favour's
// cooldown dialog), with the screens it names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"

namespace rt {
class DisplayObject;
}

// The steps, to be appended after the home windows'.
std::vector<MainShellWalk::Step> homeServiceWalk();

// The names of these screens, the topmost first.
const std::vector<std::string>& homeServiceScreenNames();

// The display object of one of these screens (or of a control the steps
// press) while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> homeServiceScreen(const std::string& screen);
