// The adventure's part of the walk, from the encounter map and back to it:
// the door, the chapter window, a chapter's stage window, two trials on the
// wheel (spinning, stopped, then a chest and its reward window), the
// courage window with a purchase, and the beaten boss of the first middle
// stage fought again (the battle and its result over the stage window);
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

std::vector<MainShellWalk::Step> adventureWalk();
// The adventure screen of the name while it shows, else nullptr. Beside the
// screens, "adventure-trial" is the trial button of the first open small
// stage on screen, "adventure-first-middle" the first middle stage's row,
// "adventure-boss" the challenge button of the first open boss stage,
// "adventure-quiet" the courage window once no floating
// text shows, and "adventure-closed" the encounter map with no adventure
// window open.
std::shared_ptr<rt::DisplayObject> adventureScreen(const std::string& screen);
// Its screens, the topmost first: they come before the main shell's.
std::vector<ScreenShots::Screen> adventureScreens();
