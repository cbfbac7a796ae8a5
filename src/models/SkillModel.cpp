#include "models/SkillModel.h"

#include "gamevo/GameVOManager.h"
#include "gamevo/ItemVO.h"
#include "models/ModelSupport.h"
#include "xmldata/XMLDataManager.h"

namespace models {

JudgeResult SkillModel::couldHecheng(const xmldata::Node_skill& skill) {
    const gamevo::GameVOManager& store = gamevo::GameVOManager::getInstance();
    for (const int fragment : xmldata::skillFragments(skill)) {
        const auto record = store.getItemVOByxid(fragment);
        if (!record || record->num() < 1) return refuse(JudgeResult::CD_CailiaoNotEnough, "打造碎片不足");
    }
    return pass();
}

}  // namespace models
