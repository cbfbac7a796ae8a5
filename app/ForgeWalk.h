// The forge's and the skill compose's part of the walk, from home: the
// equipment drawer's forge on its weapons, a swipe to the second recipe, the
// accessories with a short recipe's refused forge, a forged weapon's flight;
// then the skill drawer's compose, its third and second strip cells (the
// second a kind short of a fragment, with its plunder button) and a compose
// with its flight.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> forgeWalk();
// The forge or compose screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> forgeScreen(const std::string& screen);
// Its screens, the topmost first: they come before the home's.
std::vector<ScreenShots::Screen> forgeScreens();
