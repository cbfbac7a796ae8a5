#include "models/BossModel.h"

#include <cstdint>

#include "models/ModelSupport.h"
#include "runtime/LocalTime.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CampaignTables.h"

namespace models {

BossModel::BossModel() = default;
BossModel::~BossModel() = default;

int BossModel::getSuitableBossXid() const {
    const auto now = static_cast<std::int64_t>(serverNow());
    const std::int64_t msOfDay = now - rt::LocalTime::timeOfDayOn(now, 0, 0, 0, 0);
    for (const auto& boss : *xmldata::XMLDataManager::Node_bossArray)
        if (xmldata::bossWindowHolds(*boss, msOfDay)) return boss->id;
    return -1;
}

}  // namespace models
