/*
 * Builds the view of one equipment record by joining it with its equip row and the enhance row of
 * its level. make is the gate: a view it returns has all three pointers set, which its users rely
 * on. The stats are fixed when the view is made, while the record stays shared with its source, so
 * isWorn follows later changes.
 */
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
    // Looked up by level, so a level outside the table yields no view.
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
    // This and the next value come straight from the row and do not grow with level.
    view->baoji = row->baoji;
    view->sanbi = row->shanbi;
    // The moves come last, since the pointers are empty afterwards and the lines above still read
    // them.
    view->equipXml = std::move(row);
    view->equipEnhanceXml = std::move(enhance);
    view->equipVO = std::move(record);
    return view;
}

std::shared_ptr<EquipData> EquipData::clone() const {
    // The stats are copied as they stand, not computed again from the cloned record.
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

std::string_view EquipData::mainStat() const {
    if (!equipXml) return {};
    // The order decides: a row with atk 10 and hp 50 has main stat "atk".
    if (equipXml->atk > 0) return "atk";
    if (equipXml->hp > 0) return "hp";
    if (equipXml->def > 0) return "def";
    if (equipXml->speed > 0) return "speed";
    return {};
}

std::int32_t EquipData::statValue(std::string_view stat) const {
    if (stat == "atk") return atk;
    if (stat == "hp") return hp;
    if (stat == "def") return def;
    if (stat == "speed") return speed;
    return 0;
}

std::int32_t EquipData::statIncrement(std::string_view stat) const {
    if (!equipXml) return 0;
    if (stat == "atk") return equipXml->atk_up;
    if (stat == "hp") return equipXml->hp_up;
    if (stat == "def") return equipXml->def_up;
    if (stat == "speed") return equipXml->speed_up;
    return 0;
}

}  // namespace models
