// The heroine benchmarks' player: a card table of 20 kinds, a level table,
// the card-side models and an init reply with a large roster and a line-up.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace benchsupport {

// Card kinds 101 to 120, each its own base, stars 1 to 5 in turn, level cap
// 40, with portrait art; elements 1 and 2; levels 1 to 30, each holding 400
// cards with 15 line-up slots; the constants of the skill slots (levels 1, 5
// and 10) and of the mount (level 5), then `moreConstants`.
void heroineTables(const std::vector<std::pair<std::string, std::string>>& moreConstants = {});

// The card-side models mapped (player, cards, counts, line-up, bonds,
// equipment, skills, mounts), then the init reply dispatched: the player at
// `level` holding `count` cards (ids from 1000, kinds 101 to 120 in turn,
// levels 1 to 40, elements 1 and 2 in turn) with that line-up text.
void enterWithCards(int level, int count, const std::string& lineUp);

// The line-up text that puts cards `firstId` to `firstId + n - 1` in slots 1 to n.
std::string lineUpOf(int firstId, int n);

}  // namespace benchsupport
