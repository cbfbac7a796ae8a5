#include "models/CopyData.h"

#include "gamevo/CopyVO.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "models/MapModel.h"
#include "xmldata/XMLDataManager.h"

namespace models {

void CopyData::initByXid(std::int32_t xid) {
    xid_ = xid;
    if (auto* map = lightmvc::Context::getInjectInstance<MapModel>())
        copyVo = map->getCopyVoByXid(xid);
    else
        copyVo = gamevo::GameVOManager::getInstance().getCopyVOByxid(xid);
    copyXml = xmldata::XMLDataManager::getCopyById(xid);
}

std::int32_t CopyData::xid() const {
    return copyXml ? copyXml->id : xid_;
}

std::int32_t CopyData::status() const {
    return copyVo ? static_cast<std::int32_t>(copyVo->status()) : 0;
}

}  // namespace models
