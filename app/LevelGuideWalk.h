// The level guides' part of the walk: a chapter per guide, each from its own
// starting state, which reaches the guide's level, accepts its offer
// ("guide-offer-<first step>") and follows the arrow, picturing each pointed
// step as "guide-<step>-<click name>" once the arrow has settled on it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

// The arena's guide, reached by the bag's experience pills.
std::vector<MainShellWalk::Step> guideArenaWalk();
// The skills' guide, reached by a won fight of stage 1010.
std::vector<MainShellWalk::Step> guideSkillsWalk();
// The gold mines' guide, reached by a won fight of stage 1010.
std::vector<MainShellWalk::Step> guideMinesWalk();
// The card-upgrade guide, after a lost fight of stage 1010, to the stage's
// challenge and its won fight.
std::vector<MainShellWalk::Step> guideUpgradeWalk();
// The bond's guide, reached by a won fight of stage 1010 and its gift cards:
// the line-up loop twice, then the line-up tab's bond.
std::vector<MainShellWalk::Step> guideBondWalk();
// The adventure's guide, reached by a won fight of stage 1010: the
// adventure's screens, its wheel and a chest, the boss and the prompt to
// leave after its victory.
std::vector<MainShellWalk::Step> guideAdventureWalk();

// The guides' screens of the name, and what the walk taps ("guide-offer-ok",
// "guide-target", "guide-ok"); else nullptr.
std::shared_ptr<rt::DisplayObject> levelGuideScreen(const std::string& screen);
// Its pictured screens (they show only while awaited).
std::vector<ScreenShots::Screen> levelGuideScreens();
