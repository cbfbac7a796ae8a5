/*
 * Combines the daily task tables with the store's daily record into quest progress, a score and
 * chest states. Tables are built into lists once per game-init, and each fill of the record is
 * then applied to those entries in place. Each reader first calls sync, which builds the lists if
 * needed and switches to a new store record. One record at a time is followed through its update
 * signal.
 */
#include "models/DailyquestModel.h"

#include <algorithm>

#include "gamevo/DailyquestVO.h"
#include "gamevo/GameVOManager.h"
#include "runtime/JsonValue.h"
#include "xmldata/JsonText.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/RewardTables.h"

namespace models {

bool DailyQuestData::hasComplete() const {
    // Reaching the target exactly is enough; an entry without a row is not complete.
    return questNode && completeCount >= questNode->target_num;
}

DailyquestModel::DailyquestModel() = default;

DailyquestModel::~DailyquestModel() {
    stopListening();
}

void DailyquestModel::stopListening() {
    if (renwuVo_) renwuVo_->update_SN.remove(this, &DailyquestModel::apply);
    renwuVo_.reset();
}

void DailyquestModel::onGameInitComplete() {
    // Makes the following take build the lists again, with counts back at 0.
    built_ = false;
    take(gamevo::GameVOManager::getInstance().dailyquest());
}

void DailyquestModel::destory() {
    stopListening();
    quests_.clear();
    chests_.clear();
    built_ = false;
    score_ = 0;
    BaseModel::destory();
}

void DailyquestModel::sync() const {
    const auto& record = gamevo::GameVOManager::getInstance().dailyquest();
    // The readers are const to their callers; taking the record once is
    // the lazy part of the model's own initialisation.
    auto* self = const_cast<DailyquestModel*>(this);
    if (!built_) self->build();
    // Compared by pointer: a replaced record is taken over, while a null one leaves the present
    // record in use.
    if (record && record != renwuVo_) self->take(record);
}

void DailyquestModel::take(const std::shared_ptr<gamevo::DailyquestVO>& record) {
    // Leaves the former record first, so taking the same one again does not listen twice.
    stopListening();
    if (!built_) build();
    // Set before apply, so a listener that reads the model during its signal finds the record
    // current in sync and does not take it again.
    renwuVo_ = record;
    if (!renwuVo_) return;
    apply();
    renwuVo_->update_SN.add(this, &DailyquestModel::apply);
}

void DailyquestModel::build() {
    built_ = true;
    const auto& tasks = *xmldata::XMLDataManager::Node_daily_taskArray;
    maxJifen_ = xmldata::dailyScoreMax(tasks);
    quests_.clear();
    for (const auto& row : tasks) quests_.push_back(std::make_shared<DailyQuestData>(DailyQuestData{row, 0}));
    chests_.clear();
    for (const auto& row : *xmldata::XMLDataManager::Node_daily_task_rewardArray)
        chests_.push_back(std::make_shared<DailyquestRewardData>(DailyquestRewardData{row, false}));
}

void DailyquestModel::apply() {
    // Counted from zero each time, so applying a record twice does not double the points.
    score_ = 0;
    const std::string detail = renwuVo_ ? renwuVo_->renwuDetail().value_or("") : std::string();
    const std::string lingqu = renwuVo_ ? renwuVo_->baoxiangLingqu().value_or("") : std::string();
    // Unreadable progress leaves every quest as it was; readable progress
    // that is no object lists nothing.
    if (rt::parseJson(detail)) {
        const auto counts = xmldata::jsonIdCounts(detail);
        for (const auto& quest : quests_) {
            const auto it = std::find_if(counts.begin(), counts.end(), [&](const xmldata::IdCount& c) {
                return c.id == quest->questNode->id;
            });
            if (it == counts.end()) continue;
            quest->completeCount = it->count;
            // Points come whole or not at all: with target 3 and score 10, two completions add 0
            // and three add 10.
            if (quest->hasComplete()) score_ += quest->questNode->score;
        }
    }
    const std::vector<int> claimed = xmldata::dailyChestsClaimed(detail, lingqu);
    for (const auto& chest : chests_)
        chest->hasLinqu = std::find(claimed.begin(), claimed.end(), chest->rewardNode->id) != claimed.end();
    // Sent last, when score, counts and chest flags agree.
    modelUpdata_SN.dispatch();
}

int DailyquestModel::renwuScore() const {
    sync();
    return score_;
}

int DailyquestModel::maxJifen() const {
    sync();
    return maxJifen_;
}

const DailyquestModel::QuestList& DailyquestModel::questDataArray() const {
    sync();
    return quests_;
}

const DailyquestModel::ChestList& DailyquestModel::rewardDataArray() const {
    sync();
    return chests_;
}

JudgeResult DailyquestModel::couldLinquReward(const DailyquestRewardData& chest) const {
    JudgeResult result;
    if (!chest.rewardNode) {
        result.code = JudgeResult::ERROR_DATA;
        return result;
    }
    // The score equal to the threshold is enough: 60 points open a chest at 60.
    if (renwuScore() < chest.rewardNode->target_score) {
        result.code = JudgeResult::CD_CailiaoNotEnough;
        result.desc = "每日奖励领取积分不够提示";
        return result;
    }
    if (chest.hasLinqu) {
        result.code = JudgeResult::CD_AreadyLingqu;
        result.desc = "每日奖励已经领取提示";
        return result;
    }
    result.success = true;
    return result;
}

bool DailyquestModel::hasReward() const {
    // couldLinquReward syncs again inside this loop; that does not disturb it, because the built
    // chest list is updated in place.
    for (const auto& chest : rewardDataArray())
        if (couldLinquReward(*chest).success) return true;
    return false;
}

}  // namespace models
