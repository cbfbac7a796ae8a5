#include "models/MapModel.h"

#include "core/CoreSwitchEvent.h"
#include "gamevo/CopyVO.h"
#include "gamevo/GameVOManager.h"
#include "net/S2CHanlder.h"
#include "xmldata/ConstReader.h"

namespace models {

MapModel::MapModel() = default;

MapModel::~MapModel() {
    unsubscribe();
}

double MapModel::getShibaiModulus() {
    return xmldata::ConstReader::value("Fight_Shibai_Modulus");
}

void MapModel::onGameInitComplete() {
    if (subscribed_) return;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(this, &MapModel::onArrayVoOP);
    subscribed_ = true;
}

void MapModel::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &MapModel::onArrayVoOP);
}

void MapModel::destory() {
    unsubscribe();
    isNeedShowTongguanTishi = false;
    copyVoArrayChange_SN.removeAll();
    BaseModel::destory();
}

std::shared_ptr<gamevo::CopyVO> MapModel::getCopyVoByXid(std::int32_t xid) const {
    return gamevo::GameVOManager::getInstance().getCopyVOByxid(xid);
}

void MapModel::onArrayVoOP(std::type_index type,
                           const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched) {
    if (type != typeid(gamevo::CopyVO) || touched.empty()) return;
    copyVoArrayChange_SN.dispatch();
    cacheCopyVo = std::dynamic_pointer_cast<gamevo::CopyVO>(touched.front());
    const net::S2CHanlder* dispatcher = net::S2CHanlder::existing();
    const bool countReset = dispatcher && dispatcher->currentMessage() &&
                            *dispatcher->currentMessage() == REQ_ClearCopyCountHandler;
    if (countReset || isInSaodang) return;
    core::CoreSwitchEvent::raise(core::CoreSwitchEvent::Map);
}

}  // namespace models
