#include "models/BossModel.h"

#include <cstdint>

#include "core/CoreSwitchEvent.h"
#include "models/ModelSupport.h"
#include "net/S2CHanlder.h"
#include "runtime/LocalTime.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CampaignTables.h"

namespace models {

BossModel::BossModel() = default;

BossModel::~BossModel() {
    unsubscribe();
}

void BossModel::onGameInitComplete() {
    if (subscribed_) return;
    net::S2CHanlder::instance().message_SN.add(this, &BossModel::onMessage);
    subscribed_ = true;
}

void BossModel::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->message_SN.remove(this, &BossModel::onMessage);
}

void BossModel::destory() {
    unsubscribe();
    BaseModel::destory();
}

// A success reply only reaches here (its result code is above 0).
void BossModel::onMessage(const std::string& handler) {
    if (handler == REQ_BattleBossHandler) core::CoreSwitchEvent::raise(core::CoreSwitchEvent::Boss);
}

int BossModel::getSuitableBossXid() const {
    const auto now = static_cast<std::int64_t>(serverNow());
    const std::int64_t msOfDay = now - rt::LocalTime::timeOfDayOn(now, 0, 0, 0, 0);
    for (const auto& boss : *xmldata::XMLDataManager::Node_bossArray)
        if (xmldata::bossWindowHolds(*boss, msOfDay)) return boss->id;
    return -1;
}

}  // namespace models
