// The home scene's part of the walk, after the main shell's tabs: back home
// from the VIP window, the carousel's next page after one period, a harvest
// of the money tree, the skill drawer opened, the gold mines' refusal, then
// each entrance's window opened and closed; with the screens it names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"

namespace rt {
class DisplayObject;
}

// The steps, to be appended to the main shell's walk.
std::vector<MainShellWalk::Step> homeWalk();

// The names of the home's screens, the topmost first: they come before the
// main shell's screens.
const std::vector<std::string>& homeScreenNames();

// The display object of a home screen while it shows, else nullptr (also
// for a name that is not the home's).
std::shared_ptr<rt::DisplayObject> homeScreen(const std::string& screen);
