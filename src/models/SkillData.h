// The view of one skill: its record, the skill row of its kind, the upgrade
// row of its level, the experience it has gathered and gives when devoured,
// and the experience arithmetic every skill window shares.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace gamevo {
class SkillVO;
}

namespace xmldata {
struct Node_skill;
struct Node_skill_upgrade;
}  // namespace xmldata

namespace models {

// Where a total experience stands: the level, the experience within it and
// what that level needs to reach the next (0 past the top level).
struct SkillLevelExp {
    std::int32_t level = 1;
    std::int32_t exp = 0;
    std::int32_t need = 0;
    bool operator==(const SkillLevelExp&) const = default;
};

class SkillData {
public:
    using Set = std::vector<std::shared_ptr<SkillData>>;

    // The view of the record, or null when its kind or level has no row.
    static std::shared_ptr<SkillData> make(std::shared_ptr<gamevo::SkillVO> record);

    // Armed when the record names a card id above 0.
    bool isArmed() const;
    // All experience gathered since level 1, read from the record now.
    std::int32_t totalExp() const;

    // The cumulative experience before `level` (level 1: 0; past the table:
    // the whole table) plus `exp`, held to the 32-bit range.
    static std::int32_t getTotalExpOnLevel(std::int32_t level, std::int32_t exp);
    // The level a total reaches over the cumulative table; a negative total
    // counts as 0, a total at or past the table's end is the level after the
    // top with 0 and 0.
    static SkillLevelExp getLevelOnTotalExp(std::int64_t total);
    // The devour factor, the constant "skill_exp_percent".
    static double TunshiModulus();
    // The copper of devouring the set: its kinds' `cost_money` summed.
    static std::int32_t calcalTunshiCost(const Set& fodder);
    // Forgets the cumulative table, so that the next use builds it from the
    // tables loaded then.
    static void resetExpTable();

    std::shared_ptr<gamevo::SkillVO> skillVo;
    std::shared_ptr<const xmldata::Node_skill> skillXml;
    std::shared_ptr<const xmldata::Node_skill_upgrade> skillLevelXml;
    // int(totalExp x "skill_exp_percent") plus the row's base_pro.
    std::int32_t tunshiExp = 0;
};

}  // namespace models
