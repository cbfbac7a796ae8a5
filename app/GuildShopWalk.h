// The guild shop's part of the walk ("guild-shop"), from a led guild: the
// shop from the hub's shop building on its treasures with the countdown, a
// treasure bought with contribution, the everyday goods with one bought and
// its count falling, and a good above the shop's level refused; then the red
// packets with both logs, a claim, the same packet claimed again and refused,
// and a spent packet refused.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> guildShopWalk();
// The shop's screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> guildShopScreen(const std::string& screen);
// Its pictured screens: they go over the hub's.
std::vector<ScreenShots::Screen> guildShopScreens();
