// The card draw's part of the walk, after the card windows': the heroines'
// draw button, the hub, the six-card pick (reveal, draw, a card picked, the
// picked batch's countdown, a new batch), the open-audition ten-draw, the
// premium window free, its card and its ten-draw short of cash; with the
// screens it names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> cardDrawWalk();
// The card-draw screen of the name while it shows, else nullptr; also the
// pick's cards as "draw-card-1" to "draw-card-6" for a tap.
std::shared_ptr<rt::DisplayObject> cardDrawScreen(const std::string& screen);
// Its screens, the topmost first: they come before the card windows'.
std::vector<ScreenShots::Screen> cardDrawScreens();
