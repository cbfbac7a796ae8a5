// The walk's chapters of the events' rewards: the hub's recharge-reward page
// with a tier claimed and one refused and the level-race page with a claim
// ("event-tiers"); the travelling merchant on the encounter map with an
// exchange and a fill-up ("merchant"); the growth plan from the VIP window,
// bought and a row claimed ("growth-plan").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> eventTiersWalk();
std::vector<MainShellWalk::Step> merchantWalk();
std::vector<MainShellWalk::Step> growthPlanWalk();
// The screen of the name while the walk waits for it, else nullptr.
std::shared_ptr<rt::DisplayObject> eventRewardScreen(const std::string& screen);
// Its screens, the topmost first: they come before the event hub's.
std::vector<ScreenShots::Screen> eventRewardScreens();
