#include "models/LeitaiModel.h"

#include "core/CoreSwitchEvent.h"
#include "net/S2CHanlder.h"
#include "xmldata/XMLDataManager.h"

namespace models {

LeitaiModel::LeitaiModel() = default;

LeitaiModel::~LeitaiModel() {
    unsubscribe();
}

void LeitaiModel::onGameInitComplete() {
    if (subscribed_) return;
    net::S2CHanlder::instance().message_SN.add(this, &LeitaiModel::onMessage);
    subscribed_ = true;
}

void LeitaiModel::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->message_SN.remove(this, &LeitaiModel::onMessage);
}

void LeitaiModel::destory() {
    unsubscribe();
    cacheBoxXml.reset();
    BaseModel::destory();
}

void LeitaiModel::setCacheRank(int rank) {
    cacheBoxXml = xmldata::rankBand(*xmldata::XMLDataManager::Node_rankArray, rank);
}

void LeitaiModel::onMessage(const std::string& handler) {
    if (handler == REQ_ChallengeLeitaiHanlder) core::CoreSwitchEvent::raise(core::CoreSwitchEvent::Leitai);
}

}  // namespace models
