/*
 * Builds read-only battle skills from rows of the skill table. Both factories look the row up
 * first and throw when it is missing, so neither returns null.
 */
#include "battle/BattleSkill.h"

#include <limits>
#include <string>

#include "battle/BattleDataError.h"
#include "battle/BattleNumber.h"
#include "battle/UserSkillHelper.h"
#include "xmldata/XMLDataManager.h"

namespace battle {

namespace {
std::shared_ptr<const xmldata::Node_skill> rowOf(std::int32_t id) {
    auto row = xmldata::XMLDataManager::getSkillById(id);
    // BattleManager::setBRoot turns this exception type into refusedReason when it is thrown while
    // the replay initialises.
    if (!row) throw BattleDataError("no skill row " + std::to_string(id));
    return row;
}
}  // namespace

std::shared_ptr<const BattleSkill> BattleSkill::init(std::int32_t id, std::int32_t level) {
    const auto row = rowOf(id);
    // Mutable only while it is being filled; callers get a pointer to const, so a shared skill
    // cannot be changed through it.
    auto skill = std::make_shared<BattleSkill>();
    skill->xid = id;
    skill->level = level;
    skill->effect_value = xmldata::skillEffectValue(*row, level);
    skill->effect_type = row->effect_type;
    skill->time_type = row->time_type;
    skill->type = row->type;
    skill->movieName = row->swc;
    skill->music = row->sound;
    skill->color = static_cast<std::int32_t>(xmldata::skillColor(*row));
    return skill;
}

std::shared_ptr<const BattleSkill> BattleSkill::builtIn(std::int32_t id) {
    const auto row = rowOf(id);
    auto skill = std::make_shared<BattleSkill>();
    skill->xid = id;
    // Fixed here instead of taken from the row, unlike in init.
    skill->time_type = UserSkillHelper::ZHANDOU_ZHONG;
    // Any sum or product with this value is not-a-number as well; amountOf is what turns it into
    // 0.
    skill->effect_value = std::numeric_limits<double>::quiet_NaN();
    skill->movieName = row->swc;
    return skill;
}

}  // namespace battle
