// The events' part of the walk, from home: the carousel's event cell opens
// the hub on the stamina page, a claim with its text, the worship page by
// its icon, the worship's reward window, then the last page by the right
// arrow; the hub closed again at the end. Later event pages add their steps
// and screens here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> eventWalk();
// The event games from the hub's icons: the wheel's spin, the reels' bet,
// the card flip's shuffle, pick and draw of the rest, the scratch card.
std::vector<MainShellWalk::Step> eventGamesWalk();
// The event screen of the name while it shows, else nullptr; also, for a
// tap, the home carousel's event cell ("event-cell", once it is the page
// shown) and the hub's icons by event type ("event-icon-tili", ...).
std::shared_ptr<rt::DisplayObject> eventScreen(const std::string& screen);
// Its screens, the topmost first: they come before the home's.
std::vector<ScreenShots::Screen> eventScreens();
// The event games' screens: each only while awaited, so they go over all others.
std::vector<ScreenShots::Screen> eventGameScreens();
