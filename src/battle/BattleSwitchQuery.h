// What the replay asks of the battle switch, which lives above this library:
// whether the battle ends in the clothes-burst scene. The switch installs the
// answer at start-up; until then the answer is no.
#pragma once

#include <functional>

namespace battle {

// Installs the query; an empty function puts the default (false) back.
void installCouldShowBaoyifu(std::function<bool()> query);

// The switch's clothes-burst flag, false while nothing is installed.
bool couldShowBaoyifu();

}  // namespace battle
