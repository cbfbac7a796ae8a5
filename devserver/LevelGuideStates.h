// The starting states of the level guides' walk chapters: the player one
// level under a guide's unlock level, with what that guide needs, and the
// way up to the level (the bag's experience pills for the arena's guide, a
// won fight of stage 1010 for the others: the player stands half its
// experience short of the level, which the fight's experience crosses).
#pragma once

namespace devserver {

struct PlayerState;

// Level 9 under the arena's level 10, five experience pills in the bag,
// the rank chest claimed.
void addGuideArenaState(PlayerState& player);
// Level 7 under the skills' level 8, which the next won fight's experience gives; stage
// 1010's attempts free again, the forge chapter's skill fragments kept,
// every first skill slot empty.
void addGuideSkillsState(PlayerState& player);
// Level 19 under the gold mines' level 20, which the next won fight's experience gives;
// the arena's rank 120 opens the second mine area.
void addGuideMinesState(PlayerState& player);
// Level 9 (the encounter map on its first chapter), stage 1010's attempts
// free, its next fight lost (the defeat answering the card-upgrade guide's
// flag) and the one after won.
void addGuideUpgradeState(PlayerState& player);
// Level 14 under the bond's level 15, which the next won fight's experience gives; the
// guided bond's first card alone in the line-up, its other two spare.
void addGuideBondState(PlayerState& player);
// Level 4 under the adventure's level 5, which the next won fight's experience gives;
// the first chapter and middle stage 4 cleared, middle stage 5 (four
// one-step trials and its boss) on its first trial, courage for all five,
// the wheel's first outcome a chest of cash and the boss fight won.
void addGuideAdventureState(PlayerState& player);

}  // namespace devserver
