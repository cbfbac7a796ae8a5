#include "models/RewardModel.h"

#include "gamevo/GameVOManager.h"
#include "gamevo/RewardsVO.h"
#include "gamevo/UserVO.h"
#include "xmldata/JsonText.h"
#include "xmldata/tables/RewardTables.h"

namespace models {

RewardModel::RewardModel() = default;

RewardModel::~RewardModel() {
    stopListening();
}

void RewardModel::stopListening() {
    if (rewardsVo_) rewardsVo_->update_SN.remove(this, &RewardModel::onRewardsUpdate);
    rewardsVo_.reset();
}

void RewardModel::onGameInitComplete() {
    stopListening();
    rewardsVo_ = gamevo::GameVOManager::getInstance().rewards();
    if (rewardsVo_) rewardsVo_->update_SN.add(this, &RewardModel::onRewardsUpdate);
    _harverstCount = -1;
}

void RewardModel::destory() {
    stopListening();
    BaseModel::destory();
}

void RewardModel::onRewardsUpdate() {
    _harverstCount = -1;
    modelUpdata_SN.dispatch();
}

std::int32_t RewardModel::harverstCount() {
    if (_harverstCount >= 0) return _harverstCount;
    const auto& store = gamevo::GameVOManager::getInstance();
    const auto rewards = rewardsVo_ ? rewardsVo_ : store.rewards();
    const auto user = store.user();
    if (!rewards || !user) return 0;
    _harverstCount = xmldata::homeRewardCount(
        xmldata::jsonIntList(rewards->loginRewards().value_or("")), user->loginDays(),
        xmldata::jsonIntList(rewards->levelupRewards().value_or("")), user->userLevel());
    return _harverstCount;
}

}  // namespace models
