// What the walk reads of the running client beyond its screens: the server
// requests under way (game server and account servers), what keeps the
// client from being settled before a chapter's start, and whether the home
// scene is shown and takes input after the chapter's refresh.
#pragma once

#include "MainShellWalk.h"

// `home` finds the home scene's screen while it shows (the walk's finder).
MainShellWalk::Client walkClient(MainShellWalk::Finder home);
