#include "models/LueduoModel.h"

#include "core/CoreSwitchEvent.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "net/S2CHanlder.h"

namespace models {

LueduoModel::LueduoModel() = default;

LueduoModel::~LueduoModel() {
    unsubscribe();
}

void LueduoModel::onGameInitComplete() {
    if (subscribed_) return;
    net::S2CHanlder::instance().message_SN.add(this, &LueduoModel::onMessage);
    subscribed_ = true;
}

void LueduoModel::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->message_SN.remove(this, &LueduoModel::onMessage);
}

void LueduoModel::destory() {
    unsubscribe();
    BaseModel::destory();
}

void LueduoModel::onMessage(const std::string& handler) {
    if (handler != REQ_RobUserHandler) return;
    const auto& extra = gamevo::GameVOManager::getInstance().extrdata();
    hasLuoduoSuccess = extra && extra->hasRewardSuipian() > 0;
    core::CoreSwitchEvent::raise(core::CoreSwitchEvent::Lueduo);
}

}  // namespace models
