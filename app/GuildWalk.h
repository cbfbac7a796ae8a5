// The guild's part of the walk. At home, below the guild's level, the guild
// cell's refusal (the home chapter's last steps). The guild chapter, at level
// 30 in no guild: the cell opens the guild list, a search keeps the two
// guilds whose name holds "逍遥", an application and its withdrawal, a
// guild's details, the founding window with a name and emblem 3, the
// founding and the hub it opens; everything closed again at the end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

// The home's guild cell refused below the guild's level.
std::vector<MainShellWalk::Step> homeGuildRefusedWalk();
std::vector<MainShellWalk::Step> guildWalk();
// The guild screen of the name while it shows, else nullptr; also
// "home-guild-cell", the carousel's guild cell once its page stands still.
std::shared_ptr<rt::DisplayObject> guildScreen(const std::string& screen);
// Its pictured screens, the topmost first: they come before the home's.
std::vector<ScreenShots::Screen> guildScreens();
