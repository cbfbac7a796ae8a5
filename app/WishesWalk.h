// The wishes' part of the walk, from home: the bag's wish stone opens the
// wish window; an open slot's chooser pins a card's fragment; one wish with
// its marquee and result, then five with their blink and result. Then the
// furnace's element conversion: a main card and a minor card chosen, a failed
// conversion and a successful one with the card's details.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> wishesWalk();
// The wishes screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> wishesScreen(const std::string& screen);
// Its screens, the topmost first: they come before the home's.
std::vector<ScreenShots::Screen> wishesScreens();
// The conversion's screens, the topmost first: they go over the furnace's and
// the card windows' (the details after a success).
std::vector<ScreenShots::Screen> conversionScreens();
