#include "models/XuanxiuModel_V2.h"

#include "gamevo/GameVOManager.h"
#include "gamevo/NewxuanxiuVO.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"

namespace models {

XuanxiuModel_V2::XuanxiuModel_V2() = default;

XuanxiuModel_V2::~XuanxiuModel_V2() {
    stopListening();
}

void XuanxiuModel_V2::onGameInitComplete() {
    xuanxiuVo = gamevo::GameVOManager::getInstance().newxuanxiu();
    if (listening_) return;
    net::S2CHanlder::instance().message_SN.add(this, &XuanxiuModel_V2::onMessage);
    listening_ = true;
}

void XuanxiuModel_V2::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->message_SN.remove(this, &XuanxiuModel_V2::onMessage);
}

void XuanxiuModel_V2::destory() {
    stopListening();
    initComplete_SN.removeAll();
    xuanxiuVo.reset();
    BaseModel::destory();
}

bool XuanxiuModel_V2::hasInitVO() const {
    // Read from the store: the record may arrive after the model's initialisation.
    const auto& record = gamevo::GameVOManager::getInstance().newxuanxiu();
    return record && record->hasInit() && record->haixuanCards().has_value();
}

void XuanxiuModel_V2::init() {
    net::C2SEmitter::xuanxiuInit_V2();
}

void XuanxiuModel_V2::onMessage(const std::string& handler) {
    if (handler != net::C2SEmitter::REQ_XuanxiuInitHandler_V2) return;
    xuanxiuVo = gamevo::GameVOManager::getInstance().newxuanxiu();
    initComplete_SN.dispatch();
}

}  // namespace models
