// The mounts' part of the walk, from home: the mount drawer's stable on its
// first slot, the empty slot 2 fitted with 白马 through the choice, slot 3
// unlocked for cash, slot 4 refused below its level, slot 1's level-up with
// a failed and a successful attempt; then the drawer's mount list with a
// slotted mount's refused release and the free mount released.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> mountsWalk();
// The mounts screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> mountsScreen(const std::string& screen);
// Its screens, the topmost first: they come before the home's.
std::vector<ScreenShots::Screen> mountsScreens();
