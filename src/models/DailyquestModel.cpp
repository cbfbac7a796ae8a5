#include "models/DailyquestModel.h"

#include <unordered_map>

#include "gamevo/DailyquestVO.h"
#include "gamevo/GameVOManager.h"
#include "xmldata/JsonText.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/RewardTables.h"

namespace models {

namespace {

std::unordered_map<int, int> completions(const gamevo::DailyquestVO& record) {
    std::unordered_map<int, int> counts;
    for (const auto& entry : xmldata::jsonIdCounts(record.renwuDetail().value_or("")))
        counts[entry.id] = entry.count;
    return counts;
}

}  // namespace

DailyquestModel::DailyquestModel() = default;
DailyquestModel::~DailyquestModel() = default;

int DailyquestModel::renwuScore() const {
    const auto record = gamevo::GameVOManager::getInstance().dailyquest();
    if (!record) return 0;
    return xmldata::dailyScore(*xmldata::XMLDataManager::Node_daily_taskArray, completions(*record));
}

bool DailyquestModel::hasReward() const {
    const auto record = gamevo::GameVOManager::getInstance().dailyquest();
    const int score = renwuScore();
    const std::vector<int> claimed = record
                                         ? xmldata::dailyChestsClaimed(record->renwuDetail().value_or(""),
                                                                       record->baoxiangLingqu().value_or(""))
                                         : std::vector<int>{};
    for (const auto& chest : *xmldata::XMLDataManager::Node_daily_task_rewardArray)
        if (xmldata::dailyChestClaimable(*chest, score, claimed)) return true;
    return false;
}

}  // namespace models
