#include "models/SkillData.h"

#include "gamevo/SkillVO.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"

namespace models {

std::shared_ptr<SkillData> SkillData::make(std::shared_ptr<gamevo::SkillVO> record) {
    if (!record) return nullptr;
    auto row = xmldata::XMLDataManager::getSkillById(record->xid());
    auto levelRow = xmldata::XMLDataManager::getSkill_upgradeById(record->level());
    if (!row || !levelRow) return nullptr;
    auto view = std::make_shared<SkillData>();
    const int total = xmldata::skillTotalExp(*xmldata::XMLDataManager::Node_skill_upgradeArray,
                                             record->level(), record->exp());
    view->tunshiExp = xmldata::skillFodderExp(*row, total, xmldata::ConstReader::value("skill_exp_percent"));
    view->skillXml = std::move(row);
    view->skillLevelXml = std::move(levelRow);
    view->skillVo = std::move(record);
    return view;
}

bool SkillData::isArmed() const {
    return skillVo && skillVo->cardId() > 0;
}

}  // namespace models
