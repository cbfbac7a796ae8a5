// The walk's gold mines: the area list, the refused area, the rules, the
// field, the player's mine and its harvest, a free mine occupied through the
// "already own" dialog, another's mine plundered with its reward after the
// battle, the log and a collection.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> minesWalk();
// The mine screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> minesScreen(const std::string& screen);
// Its screens, the topmost first: they come before the home's.
std::vector<ScreenShots::Screen> minesScreens();
