#include "models/ShoujiModel.h"

#include "gamevo/GameVOManager.h"
#include "gamevo/HuodongswitchVO.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "xmldata/XMLDataManager.h"

namespace models {

ShoujiModel::ShoujiModel() = default;

ShoujiModel::~ShoujiModel() {
    stopListening();
}

void ShoujiModel::onGameInitComplete() {
    if (listening_) return;
    net::S2CHanlder::instance().message_SN.add(this, &ShoujiModel::onMessage);
    listening_ = true;
}

void ShoujiModel::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->message_SN.remove(this, &ShoujiModel::onMessage);
}

void ShoujiModel::destory() {
    stopListening();
    initComplete_SN.removeAll();
    switchVo_.reset();
    BaseModel::destory();
}

void ShoujiModel::initSeller(bool withBusy) {
    switchVo_ = gamevo::GameVOManager::getInstance().getHuodongswitchVOByid(ShoujiHuodongId);
    if (switchVo_ || requestInfoStatus_ != Status_NotAsked) return;
    requestInfoStatus_ = Status_Waiting;
    net::C2SEmitter::requestHuodongInfo(withBusy);
}

bool ShoujiModel::sellerIsActive() const {
    if (!switchVo_ || !net::TimerModel::instance) return false;
    const double now = net::TimerModel::instance->serverTime();
    return switchVo_->startTime() <= now && now <= switchVo_->endTime();
}

const ShoujiModel::ShoujiNodes& ShoujiModel::getActiveShoujiNodes() {
    if (!activeBuilt_) {
        for (const auto& row : *xmldata::XMLDataManager::Node_huodong_shouji_duihuanArray)
            if (row->active > 0) activeNodes_.push_back(row);
        activeBuilt_ = true;
    }
    return activeNodes_;
}

void ShoujiModel::onMessage(const std::string& handler) {
    if (handler != net::C2SEmitter::REQ_GetHuodongListHandler) return;
    requestInfoStatus_ = Status_Arrived;
    _hasInit = true;
    switchVo_ = gamevo::GameVOManager::getInstance().getHuodongswitchVOByid(ShoujiHuodongId);
    initComplete_SN.dispatch();
}

}  // namespace models
