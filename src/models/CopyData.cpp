/*
 * Joins a stage's progress record with its table row and answers the views' questions from both.
 * initByXid fills the two pointers; the getters fall back to plain values when either is null.
 */
#include "models/CopyData.h"

#include "gamevo/CopyVO.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "models/MapModel.h"
#include "xmldata/XMLDataManager.h"

namespace models {

void CopyData::initByXid(std::int32_t xid) {
    // Kept apart from the row so that xid still answers when the table has none.
    xid_ = xid;
    if (auto* map = lightmvc::Context::getInjectInstance<MapModel>())
        copyVo = map->getCopyVoByXid(xid);
    else
        copyVo = gamevo::GameVOManager::getInstance().getCopyVOByxid(xid);
    copyXml = xmldata::XMLDataManager::getCopyById(xid);
}

std::shared_ptr<CopyData> CopyData::clone() const {
    auto copy = std::make_shared<CopyData>();
    copy->xid_ = xid_;
    copy->copyXml = copyXml;
    // Only the record is copied; the row is const and can be shared.
    if (copyVo) copy->copyVo = std::dynamic_pointer_cast<gamevo::CopyVO>(copyVo->clone());
    return copy;
}

std::int32_t CopyData::xid() const {
    return copyXml ? copyXml->id : xid_;
}

std::int32_t CopyData::status() const {
    return copyVo ? static_cast<std::int32_t>(copyVo->status()) : 0;
}

std::int32_t CopyData::map_id() const {
    // Stage 12034 belongs to map 12 and has index 34 there.
    return xid() / MapModel::DealBaseMap;
}

std::int32_t CopyData::map_index() const {
    return xid() % MapModel::DealBaseMap;
}

std::string CopyData::name() const {
    return copyXml ? copyXml->name : std::string();
}

std::int32_t CopyData::hard_lv() const {
    return copyXml ? copyXml->hard_lv : 0;
}

std::int32_t CopyData::couldPk() const {
    auto* map = lightmvc::Context::getInjectInstance<MapModel>();
    // Without a stage model no stage counts as reached.
    return map && xid() <= map->currentReachGuanqiaXid() ? 1 : 0;
}

}  // namespace models
