// The first-time tutorial on the stand-in: the step each request carries is
// kept as the player's saved step (the next init reply brings it back), and
// "SkipYindaoHandler" saves a step past the tutorial table's last row, so
// that the next login counts the tutorial as over.
#pragma once

#include <cstdint>

#include "messages/VossaC2SProto.h"

namespace devserver {

class GameServer;
struct PlayerState;

// Keeps the request's tutorial step as the player's; a step below 0 (the
// requests before the first player record) changes nothing.
void keepTutorialStep(const msg::VossaC2SProto& request, PlayerState& player);

// The player back at the tutorial's first step: no stage fought yet, as a
// player there has not passed the first map.
void atTutorialStart(PlayerState& player);

// What a new player's tutorial meets on its road: the first four stages of
// chapter 1 won, the second raising the level to 2, the third adding a chest
// for sale (kTutorialChest, the blacksmith's, whose iron sells for copper),
// the fourth dropping its card; the first card in the second line-up slot
// (the tutorial fills the first); the cash for that chest, the copper for the
// forge, and the materials of one weapon (kTutorialWeapon). The open audition's free draw is every player's;
// its pick deals kTutorialPickCard, which the deploy choice lists below any
// first card.
inline constexpr std::int32_t kTutorialChest = 3;
inline constexpr std::int32_t kTutorialChestCash = 20;
inline constexpr std::int32_t kTutorialWeapon = 2001;
inline constexpr std::int32_t kTutorialForgePrice = 5000;
inline constexpr std::int32_t kTutorialPickCard = 801;
void addTutorialRoad(PlayerState& player);

void addTutorialOps(GameServer& server);

}  // namespace devserver
