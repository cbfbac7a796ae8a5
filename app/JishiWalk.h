// The market's and the chests' parts of the walk. The market: the item shop,
// a pill's confirmation and flight, the gift packs, the VIP 1 pack bought and
// used with its rewards, the group buy and the points shop. The chests from
// the home: the chest window, gold opened with its reward, gold again without
// a chest and its offer, the buy window, a gold chest bought, the gold
// chest's contents.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> marketWalk();
// The walk's chapter from now on: the market's and the chests' screens are
// named only in their own chapters, where the main shell's market and the
// home's chest entrance show the same windows under their own names.
void setJishiChapter(const std::string& chapter);
std::vector<MainShellWalk::Step> chestsWalk();
// The market or chest screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> jishiScreen(const std::string& screen);
// Their screens, the topmost first.
std::vector<ScreenShots::Screen> jishiScreens();
