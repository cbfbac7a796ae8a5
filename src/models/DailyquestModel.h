// The daily task model: one record per quest of the task table with today's
// completions, one per chest of the chest table with whether it is claimed
// today, the day's score against the most it can reach, and the checks of a
// chest claim. The records follow every application of the store's daily
// record; the home scene reads whether a chest waits.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"

namespace gamevo {
class DailyquestVO;
}
namespace xmldata {
struct Node_daily_task;
struct Node_daily_task_reward;
}  // namespace xmldata

namespace models {

// One quest: its table row and today's completions.
struct DailyQuestData {
    std::shared_ptr<const xmldata::Node_daily_task> questNode;
    std::int32_t completeCount = 0;
    // The completions reach the row's `target_num`.
    bool hasComplete() const;
};

// One chest: its table row and whether it is claimed today.
struct DailyquestRewardData {
    std::shared_ptr<const xmldata::Node_daily_task_reward> rewardNode;
    bool hasLinqu = false;
};

class DailyquestModel : public BaseModel {
public:
    using QuestList = std::vector<std::shared_ptr<DailyQuestData>>;
    using ChestList = std::vector<std::shared_ptr<DailyquestRewardData>>;

    DailyquestModel();
    ~DailyquestModel() override;

    // Takes the store's record, builds the quest and chest records from the
    // tables, applies the record and follows its later fills.
    void onGameInitComplete() override;
    void destory() override;

    // The day's score: the points of the quests the record lists as complete.
    int renwuScore() const;
    // The sum of every quest's points.
    int maxJifen() const;
    // In table order; built once, then updated in place.
    const QuestList& questDataArray() const;
    const ChestList& rewardDataArray() const;

    // A chest claim's check: the score below the chest's threshold first
    // (CD_CailiaoNotEnough), then claimed already (CD_AreadyLingqu).
    JudgeResult couldLinquReward(const DailyquestRewardData& chest) const;
    // Some chest is reached and not claimed.
    bool hasReward() const;

private:
    // Readers before the first game-init (or after the store took a new
    // record) take the store's record first.
    void sync() const;
    void take(const std::shared_ptr<gamevo::DailyquestVO>& record);
    void build();
    void apply();
    void stopListening();

    std::shared_ptr<gamevo::DailyquestVO> renwuVo_;
    QuestList quests_;
    ChestList chests_;
    int maxJifen_ = 0;
    int score_ = 0;
    bool built_ = false;
};

}  // namespace models
