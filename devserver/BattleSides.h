// The two sides of a battle as the game server builds them: the player's
// deployed cards with the stats the client's card screens show, and the
// other side's fighters (a stage's, a tower floor's or an adventure stage's
// monsters, a world boss, a robot, a roster player's line-up), from the dev
// data's tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct PlayerState;
struct RosterPlayer;

// One fighter of a side: a card (kapaiType 1) or a monster (kapaiType 2) with
// its level, element and the four stats it enters the battle with.
struct Fighter {
    double id = 0;
    std::int32_t xid = 0;
    std::int32_t kapaiType = 1;
    std::int32_t level = 1;
    std::int32_t wuxing = 0;
    std::int32_t hp = 0;
    std::int32_t atk = 0;
    std::int32_t def = 0;
    std::int32_t speed = 0;
    // The hit points it starts with when it enters wounded (a world boss
    // already fought); its full hit points otherwise.
    std::optional<std::int32_t> startHp;
};

struct BattleSide {
    std::string name;
    std::int32_t userId = 0;
    std::vector<Fighter> fighters;  // in the order they fight
};

// The four stats of a card as the client's card screens compute them: the
// kind's row at the level, the pieces the card wears (the last of each slot
// type), the bonds complete in the line-up as shares of that sum, and the
// stabled mounts of the card's element likewise.
struct CardStats {
    std::int32_t hp = 0;
    std::int32_t atk = 0;
    std::int32_t def = 0;
    std::int32_t speed = 0;
};
CardStats cardStats(const PlayerState& player, std::int64_t cardId);

// The player's deployed cards in slot order, under `userId`.
BattleSide playerSide(const PlayerState& player, std::int32_t userId);
// A roster player's line-up, each card its kind's row at its level.
BattleSide rosterSide(const RosterPlayer& player);
// The monsters of the monster table, in that order, under `name`; ids the
// table lacks are left out.
BattleSide monsterSide(std::string name, const std::vector<std::int32_t>& monsters);

// The other sides of the modes, from their tables (an empty side for a row
// the table lacks): a story stage (copy), a witch-tower floor (monvta), an
// adventure stage (copy_maoxian), a world boss (boss) and a plunder robot
// (robot).
BattleSide stageSide(std::int32_t stage);
BattleSide towerSide(std::int32_t floor);
BattleSide adventureSide(std::int32_t stage);
BattleSide bossSide(std::int32_t boss);
BattleSide robotSide(std::int32_t robot);

}  // namespace devserver
