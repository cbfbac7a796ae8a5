// The codex's part of the walk, after the heroine screens': home, the codex
// list, its first entry (complete, unclaimed), the claim and its reward
// window, both closed again; with the screens it names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> codexWalk();
// The codex screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> codexScreen(const std::string& screen);
// Its screens, the topmost first: they come before the home's.
std::vector<ScreenShots::Screen> codexScreens();
