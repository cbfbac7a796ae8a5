// What the walk reads of the running client beyond its screens: the server
// requests under way (game server and account servers), what keeps the
// client from being settled before a chapter's start (closing and naming the
// popups and dialogs a player would close), and whether the home scene is
// shown and takes input after the chapter's refresh; and the client's clock
// that its requests tell the stand-in.
#pragma once

#include "MainShellWalk.h"

// `home` finds the home scene's screen while it shows (the walk's finder);
// `note` is told what the walk closed for a chapter's start.
MainShellWalk::Client walkClient(MainShellWalk::Finder home, std::function<void(const std::string&)> note);

// From now on every request the client sends carries the runtime's clock
// (ms since it started), which the server stand-in's game server follows:
// its replies then carry the time the client's own frames have reached,
// however fast or slow those run against the wall clock.
void sendWalkClock();
