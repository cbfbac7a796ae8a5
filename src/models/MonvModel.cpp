/*
 * Raises the Monv core switch when the dispatcher announces REQ_MonvBattleHandler, and hands out
 * the store's monv record without keeping a copy. The listener is added in onGameInitComplete and
 * removed by destory or the destructor, with subscribed_ guarding against doing either twice.
 */
#include "models/MonvModel.h"

#include "core/CoreSwitchEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/MonvVO.h"
#include "net/S2CHanlder.h"

namespace models {

MonvModel::MonvModel() = default;

MonvModel::~MonvModel() {
    unsubscribe();
}

void MonvModel::onGameInitComplete() {
    if (subscribed_) return;
    net::S2CHanlder::instance().message_SN.add(this, &MonvModel::onMessage);
    subscribed_ = true;
}

void MonvModel::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    // Without a dispatcher there is no signal to leave.
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->message_SN.remove(this, &MonvModel::onMessage);
}

void MonvModel::destory() {
    unsubscribe();
    BaseModel::destory();
}

std::shared_ptr<gamevo::MonvVO> MonvModel::monvVo() const {
    return gamevo::GameVOManager::getInstance().monv();
}

void MonvModel::onMessage(const std::string& handler) {
    if (handler == REQ_MonvBattleHandler) core::CoreSwitchEvent::raise(core::CoreSwitchEvent::Monv);
}

}  // namespace models
