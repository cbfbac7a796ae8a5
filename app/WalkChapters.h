// The walk after the login road: one chapter per feature, in road order. A
// chapter first asks the server stand-in for its named starting state, the
// client takes it in as a returning player would (the refresh after a long
// background), and its own steps then run from the home scene; so a chapter
// runs alone as in the whole walk. docs/walk.md lists them with their screens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "MainShellWalk.h"

struct WalkChapter {
    // The name the stand-in knows its starting state by.
    const char* name;
    // Its own steps, which begin on the home scene.
    std::vector<MainShellWalk::Step> (*steps)();
};

// Every chapter, in road order.
const std::vector<WalkChapter>& walkChapters();

// The chapter of that name, else nullptr.
const WalkChapter* findWalkChapter(std::string_view name);

// The screens of `pictured` (the screens pictures are taken of) that the
// chapter's own steps wait for, each once, in the order first waited for.
std::vector<std::string> chapterScreens(const WalkChapter& chapter, const std::vector<std::string>& pictured);

// The chapter's whole part of the walk: its start (the starting state asked
// for and taken in, the home scene shown again), then its own steps.
std::vector<MainShellWalk::Step> chapterWalk(const WalkChapter& chapter);
