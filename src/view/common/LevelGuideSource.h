// The level guide's source of tables and models, installed with the shared
// views' hooks.
#pragma once

namespace view {

// The first step of the guide that a player level opens: 5001 at the
// adventure's unlock level, 10001 the arena's, 20001 the gold mines', 6001
// the skills', 15001 the guided bond's; -1 at any other level.
int levelGuideFirstStep(int level);
void installLevelGuideSource();

}  // namespace view
