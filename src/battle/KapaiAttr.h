// A snapshot of a battle card's attributes, and the difference of two
// snapshots of one card: the numbers the battle screen shows.
#pragma once

#include <cstdint>
#include <string>

namespace battle {

class BattleEnity;

class KapaiAttr {
public:
    KapaiAttr() = default;
    // The card's id (low 32 bits), current hp, attack, defence, speed,
    // full-bar hp and side.
    explicit KapaiAttr(const BattleEnity& card);

    // This minus `earlier`, with this one's id and side and a full-bar hp of
    // 0. Throws std::invalid_argument("id不匹配") for a snapshot of another card.
    KapaiAttr differ(const KapaiAttr& earlier) const;

    // "id hp/atk/def/spd/total side", for logs and tests.
    std::string toString() const;

    bool operator==(const KapaiAttr&) const = default;

    std::int32_t id = 0;
    std::int32_t xueliang = 0;
    std::int32_t gongji = 0;
    std::int32_t fangyu = 0;
    std::int32_t sudu = 0;
    std::int32_t totalXueliang = 0;
    bool isGongji = false;
};

}  // namespace battle
