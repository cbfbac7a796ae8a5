// The view of one skill: its record, the skill row of its kind, the upgrade
// row of its level and the experience it gives when devoured.
#pragma once

#include <cstdint>
#include <memory>

namespace gamevo {
class SkillVO;
}

namespace xmldata {
struct Node_skill;
struct Node_skill_upgrade;
}  // namespace xmldata

namespace models {

class SkillData {
public:
    // The view of the record, or null when its kind or level has no row.
    static std::shared_ptr<SkillData> make(std::shared_ptr<gamevo::SkillVO> record);

    // Armed when the record names a card id above 0.
    bool isArmed() const;

    std::shared_ptr<gamevo::SkillVO> skillVo;
    std::shared_ptr<const xmldata::Node_skill> skillXml;
    std::shared_ptr<const xmldata::Node_skill_upgrade> skillLevelXml;
    // (need_pro of the levels below plus the experience within the level) x
    // "skill_exp_percent", truncated, plus the row's base_pro.
    std::int32_t tunshiExp = 0;
};

}  // namespace models
