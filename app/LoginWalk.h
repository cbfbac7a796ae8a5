// The walk's steps on the login road, from the login screen to the loading
// panel: close the welcome page with its OK button, press enter on the
// account panel, wait for the loading. loginScreen finds the road's screens
// by name for the walk and the screenshots.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"

namespace rt {
class DisplayObject;
}

// "login" (the login button shown after the title), "welcome" (the welcome
// page), "account" (the chosen server and the enter button), "loading".
std::shared_ptr<rt::DisplayObject> loginScreen(const std::string& screen);

// The returning player's road: the welcome page closed, enter pressed, the
// tables loaded, the game entered.
std::vector<MainShellWalk::Step> loginWalk();

// From the home scene: the system menu's account switch, then the returning
// player's road into the other account.
std::vector<MainShellWalk::Step> switchAccountWalk();
