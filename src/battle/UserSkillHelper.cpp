/*
 * Maps a skill id to a text name in one switch, where ids with the same effect share a case, such
 * as 1006 and 2002.
 */
#include "battle/UserSkillHelper.h"

namespace battle {

std::optional<std::string> UserSkillHelper::getSkillEffectAttr(std::int32_t skillId) {
    switch (skillId) {
        case JI_1002:
            return "fnt_atk_up";
        case JI_1003:
            return "fnt_def_up";
        case JI_1004:
            return "fnt_speed_up";
        case JI_1005:
            return "fnt_blood_up";
        case JI_1006:
        case JI_2002:
            return "fnt_aptk_down";
        case JI_1007:
        case JI_2001:
            return "fnt_def_down";
        case JI_1008:
        case JI_2003:
            return "fnt_speed_down";
        // Ids such as 1001 or 1009 land here, so a caller must test the optional first.
        default:
            return std::nullopt;
    }
}

}  // namespace battle
