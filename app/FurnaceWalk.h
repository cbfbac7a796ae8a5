// The furnace's part of the walk, from home: the furnace on its card tab,
// the card chooser with 小兵娘 chosen and melted; the mystery shop after its
// fetch, a goods bought, one beyond the souls refused, a refresh; back on
// the furnace with the souls the shop left; the fragment tab and a card
// composed from fragment 3203.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> furnaceWalk();
// The furnace screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> furnaceScreen(const std::string& screen);
// Its screens, the topmost first: they come before the home's.
std::vector<ScreenShots::Screen> furnaceScreens();
// The card obtained from the fragments: before the card windows' own card-obtained screen.
std::vector<ScreenShots::Screen> furnaceTopScreens();
