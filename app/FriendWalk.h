// The friends' parts of the walk, from home. The friends: the friend list by
// the home's friend button, a friend's courage gift collected, that row's
// disabled gift tapped, the add window confirmed untyped, a random name
// added, and a friend deleted after the confirm. The recruitment, from the
// system menu: the own code copied, a wrong code and a right one entered, the
// waiting rewards with one claimed, and the recharge tab. Everything closed
// again at the end.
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

// The comrade whose level reward the walk claims, at its row.
inline constexpr int kWalkClaimedComrade = 20015;
inline constexpr int kWalkClaimedRow = 4;

std::vector<MainShellWalk::Step> friendWalk();
std::vector<MainShellWalk::Step> recruitWalk();
// The friends screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> friendScreen(const std::string& screen);
// Its screens, the topmost first: they come before the home's.
std::vector<ScreenShots::Screen> friendScreens();
