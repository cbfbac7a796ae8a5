// The walk through the heroine screens, after the main shell's: the line-up
// tab, a swipe to the second card, the view tab and back, the line-up window
// with a card chosen for an empty slot, and a weapon put on the second card;
// and the screens it takes pictures of.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> meirenWalk();
// The heroine screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> meirenScreen(const std::string& screen);
// Its screens, the topmost first.
std::vector<ScreenShots::Screen> meirenScreens();
