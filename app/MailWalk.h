// The mail's part of the walk, from home: the mailbox by the home's mail
// button, the system mail confirmed, the reward mail confirmed with its
// reward, the player's mail answered (sent untyped, then typed and sent), and
// the mail whose id the handle request cannot carry confirmed; everything
// closed again at the end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> mailWalk();
// The mail screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> mailScreen(const std::string& screen);
// Its screens, the topmost first: they come before the home's.
std::vector<ScreenShots::Screen> mailScreens();
