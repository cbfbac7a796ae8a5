// The walk of a new player on the login road: the server choice opened from
// the account panel and the newest server picked, enter pressed, the queue of
// a full server waited out, a random name given, the carousel of first cards
// turned once and start pressed; then the main shell's walk goes on.
// newPlayerScreen finds these screens by name for the walk and the pictures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"

namespace rt {
class DisplayObject;
}

// "server-choice", "newest-server" (its first server), "queue", "naming",
// "first-card", "first-card-settled" (no turn running) and "front-card" (the
// first-card scene's front card).
std::shared_ptr<rt::DisplayObject> newPlayerScreen(const std::string& screen);

// The screens newPlayerScreen knows that are screens of their own.
std::vector<std::string> newPlayerScreenNames();

std::vector<MainShellWalk::Step> newPlayerWalk();
