// The story map's part of the walk, after the codex: the encounter tab, the
// stage window of the chapter's last stage, its fight with the start story,
// the battle and the end story, the victory window, the chest for sale
// bought, the won item sold, the free chest claimed from the map's chest
// column, the chapter-cleared prompt that moves the map on, a lost fight
// with the defeat window and get-stronger, the stage's sweep, and the reset
// prompt of its used-up count. The server stand-in runs its "story-map" walk
// script for the outcomes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

// The steps, to be appended after the codex's.
std::vector<MainShellWalk::Step> storyMapWalk();

// The display object of a story-map screen while it shows, else nullptr
// (also for a name that is not the story map's).
std::shared_ptr<rt::DisplayObject> storyMapScreen(const std::string& screen);

// The story map's screens, the topmost first: they come before the others.
std::vector<ScreenShots::Screen> storyMapScreens();
