// The card slot's part of the walk, on the line-up: the first card's weapon
// slot, its re-roll window with a copper re-roll and the kept proposal, the
// change to the weapon the other card wears (asked, then armed), and the
// removal of the weapon again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

// The weapon the other deployed card wears in the walk's starting state.
inline constexpr int kWalkOtherWeaponPiece = 1;

std::vector<MainShellWalk::Step> equipSlotWalk();
// The card slot screen of the name while the walk awaits it and it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> equipSlotScreen(const std::string& screen);
// Its screens; each shows only while awaited, so they may come first.
std::vector<ScreenShots::Screen> equipSlotScreens();
