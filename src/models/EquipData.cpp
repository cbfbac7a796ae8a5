#include "models/EquipData.h"

#include "gamevo/EquipVO.h"
#include "models/ComputeCardProperty.h"
#include "models/EquipModel.h"
#include "xmldata/XMLDataManager.h"

namespace models {

std::shared_ptr<EquipData> EquipData::make(std::shared_ptr<gamevo::EquipVO> record) {
    if (!record) return nullptr;
    auto row = xmldata::XMLDataManager::getEquipById(record->xid());
    if (!row || !EquipModel::isSlotType(row->type)) return nullptr;
    auto enhance = xmldata::XMLDataManager::getEquipEnhanceById(record->level());
    if (!enhance) return nullptr;
    auto view = std::make_shared<EquipData>();
    const std::int32_t level = record->level();
    view->id = record->id();
    view->xid = record->xid();
    view->type = row->type;
    view->atk = stat_math::atLevel(row->atk, row->atk_up, level);
    view->hp = stat_math::atLevel(row->hp, row->hp_up, level);
    view->def = stat_math::atLevel(row->def, row->def_up, level);
    view->speed = stat_math::atLevel(row->speed, row->speed_up, level);
    view->baoji = row->baoji;
    view->sanbi = row->shanbi;
    view->equipXml = std::move(row);
    view->equipEnhanceXml = std::move(enhance);
    view->equipVO = std::move(record);
    return view;
}

std::shared_ptr<EquipData> EquipData::clone() const {
    auto copy = std::make_shared<EquipData>(*this);
    if (equipVO) copy->equipVO = std::static_pointer_cast<gamevo::EquipVO>(equipVO->clone());
    return copy;
}

std::int32_t EquipData::star() const {
    return equipXml ? equipXml->star : 0;
}

bool EquipData::isWorn() const {
    return equipVO && equipVO->cardId() > 0;
}

}  // namespace models
