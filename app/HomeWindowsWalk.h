// The home windows' part of the walk, after the home's: a gift code redeemed
// through the system menu, pasted from the clipboard stand-in (which the walk
// fills as a player's copy would), with the screens it names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"

namespace rt {
class DisplayObject;
}

// The steps, to be appended after the home's.
std::vector<MainShellWalk::Step> homeWindowsWalk();

// The names of these screens, the topmost first.
const std::vector<std::string>& homeWindowsScreenNames();

// The display object of one of these screens while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> homeWindowsScreen(const std::string& screen);
