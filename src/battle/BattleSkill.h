// A skill as it acts in battle: its id, level, timing, strength at that level
// and the names of its clip, banner, sound and colour.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace battle {

class BattleSkill {
public:
    // Filled from the skill table's row of `id` at `level`: effect value
    // = effect_value + effect_value_up x (level - 1). Throws BattleDataError
    // when the table has no such row.
    static std::shared_ptr<const BattleSkill> init(std::int32_t id, std::int32_t level);
    // One of the three built-ins (0 normal attack, 1 crit, 2 dodge): in-battle
    // time type, level 0, effect value not-a-number, no type or sound, colour
    // 0, and the row's clip. Throws BattleDataError when the row is missing.
    static std::shared_ptr<const BattleSkill> builtIn(std::int32_t id);

    std::int32_t xid = 0;
    std::int32_t level = 0;
    std::int32_t time_type = 0;
    std::int32_t effect_type = 0;
    double effect_value = 0;
    std::string movieName;
    std::string type;
    std::string music;
    std::int32_t color = 0;
};

}  // namespace battle
