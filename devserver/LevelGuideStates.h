// The starting states of the level guides' walk chapters: the player one
// level under a guide's unlock level, with what that guide needs, and the
// way up to the level (the bag's experience pills for the arena's guide).
#pragma once

namespace devserver {

struct PlayerState;

// Level 9 under the arena's level 10, five experience pills in the bag,
// the rank chest claimed.
void addGuideArenaState(PlayerState& player);

}  // namespace devserver
