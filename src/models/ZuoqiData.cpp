/*
 * Joins a mount record to its pet row by xid and its upgrade row by level, giving null unless all
 * three exist, so a view made here starts with no null member.
 */
#include "models/ZuoqiData.h"

#include "gamevo/PetVO.h"
#include "xmldata/XMLDataManager.h"

namespace models {

std::shared_ptr<ZuoqiData> ZuoqiData::make(std::shared_ptr<gamevo::PetVO> record) {
    if (!record) return nullptr;
    auto row = xmldata::XMLDataManager::getPetById(record->xid());
    auto levelRow = xmldata::XMLDataManager::getPet_upgradeById(record->level());
    if (!row || !levelRow) return nullptr;
    auto view = std::make_shared<ZuoqiData>();
    view->petVo = std::move(record);
    view->petXml = std::move(row);
    view->petLevelXml = std::move(levelRow);
    return view;
}

}  // namespace models
