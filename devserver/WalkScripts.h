// The player states of the client's walks, as named scripts the devserver
// runs with. "story-map": the first fight of the chapter's last stage is won
// with every kind of drop, a chest for sale, a free chest beside it and the
// level the sweep needs; the fight after it is lost. The chest's item is sold
// (through the bag's sale handler, or a plain one that takes the stack's
// items while the server has none). The skills walk's spare skills and its
// failing second upgrade come with it (addSkillsWalkState).
#pragma once

#include <optional>
#include <string_view>

namespace devserver {

class GameServer;

enum class WalkScript {
    StoryMap,  // "story-map"
};

// The script of that name; none for an unknown one.
std::optional<WalkScript> parseWalkScript(std::string_view name);

// What the story-map walk's won fight gives: the stage's card, cash and item
// (each a flag, 1 when dropped) and a collectible.
inline constexpr int kWalkDropCard = 1;
inline constexpr int kWalkDropCash = 1;
inline constexpr int kWalkDropItem = 1;
inline constexpr const char* kWalkDropCollected = "[1]";
inline constexpr int kWalkChestForSale = 3;
inline constexpr int kWalkFreeChest = 1;
inline constexpr int kWalkLevel = 30;
// The plain sale's refusal: fewer held than named, or a count below 1.
inline constexpr int kWalkSaleRefusedCode = -75;

void applyWalkScript(GameServer& game, WalkScript script);

}  // namespace devserver
