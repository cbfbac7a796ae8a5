// The equipment's part of the walk, from home: the equipment drawer's
// button opens the list on its weapons, then the clothes with the dodge
// cloak's refused strengthen, a weapon's strengthen with its success and a
// six-level crit, a row's re-roll window into the refining window, the
// choice of the two spare pieces, the filled slots and the refining's
// reward; everything closed again at the end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

// The pieces the walk's starting state holds: the weapon it strengthens
// (worn, at level 3), and the spare weapon and dodge cloak it refines.
inline constexpr int kWalkWeaponPiece = 1;
inline constexpr int kWalkSpareWeaponPiece = 7;
inline constexpr int kWalkSpareCloakPiece = 8;

std::vector<MainShellWalk::Step> equipmentWalk();
// The equipment screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> equipmentScreen(const std::string& screen);
// Its screens, the topmost first: they come before the home's.
std::vector<ScreenShots::Screen> equipmentScreens();
