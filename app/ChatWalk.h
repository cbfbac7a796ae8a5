// The chat's part of the walk, from home: the home's chat button opens the
// world panel, the guild tab is refused without a guild, a line with a banned
// word is refused, a line is typed and sent (the newest at the bottom), a
// stranger is added as a friend, and the help link leaves for the guide;
// with the screens it names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

// The stranger's line the walk adds the speaker of (the roster's 小师妹).
inline constexpr int kWalkStrangerLine = 4;

std::vector<MainShellWalk::Step> chatWalk();
// The chat under a ban ("chat-ban"): a line sent is refused with the ban's
// notice.
std::vector<MainShellWalk::Step> chatBanWalk();
// The chat screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> chatScreen(const std::string& screen);
// Its screens, the topmost first: they come before the home's.
std::vector<ScreenShots::Screen> chatScreens();
