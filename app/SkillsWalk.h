// The skills' part of the walk, after the card windows': on the line-up the
// skill switch, slot 1 of the first card, its change into the choice, the
// toggle to the spare skills and a spare skill armed; from the home's skill
// drawer the list, a sale, the upgrade of 疾风 with three fodder skills (its
// bar mid-way and the redraw) and a second upgrade the stand-in fails; with
// the screens it names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> skillsWalk();
// The skill screen of the name while it shows, else nullptr.
std::shared_ptr<rt::DisplayObject> skillsScreen(const std::string& screen);
// Its screens, the topmost first: they come before the others.
std::vector<ScreenShots::Screen> skillsScreens();
