// The friends' part of the walk, from home: the friend list by the home's
// friend button, a friend's courage gift collected, that row's disabled
// gift tapped, the add window confirmed untyped, a random name added, and a
// friend deleted after the confirm; everything closed again at the end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

// The friend the walk collects the gift of, and the one it deletes (roster ids).
inline constexpr int kWalkGiftFriend = 20002;
inline constexpr int kWalkDeletedFriend = 20016;

std::vector<MainShellWalk::Step> friendWalk();
// The friends screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> friendScreen(const std::string& screen);
// Its screens, the topmost first: they come before the home's.
std::vector<ScreenShots::Screen> friendScreens();
