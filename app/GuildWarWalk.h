// The guild war's part of the walk, one chapter per phase, each from a led
// guild and the hub's war button: "guild-war-signup" (the signed-up guilds,
// the rules, the guild signed up and the fight button shown, the leader in
// the fight), "guild-war-battle" (the board, the match report with a name
// holding markup read as typed) and "guild-war-rewards" (the final board,
// the band's reward claimed, a second claim refused).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> guildWarSignupWalk();
std::vector<MainShellWalk::Step> guildWarBattleWalk();
std::vector<MainShellWalk::Step> guildWarRewardsWalk();
// The war's screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> guildWarScreen(const std::string& screen);
// Its pictured screens: they go over the hub's.
std::vector<ScreenShots::Screen> guildWarScreens();
