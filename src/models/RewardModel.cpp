#include "models/RewardModel.h"

#include <algorithm>
#include <string>

#include "gamevo/GameVOManager.h"
#include "gamevo/RewardsVO.h"
#include "gamevo/UserVO.h"
#include "xmldata/JsonText.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/ItemShopTables.h"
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
    cachePackdata.reset();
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

std::vector<ChongzhiLibaoEntry> RewardModel::getChongzhiLibaoArray() const {
    const auto& store = gamevo::GameVOManager::getInstance();
    const auto rewards = rewardsVo_ ? rewardsVo_ : store.rewards();
    const std::vector<int> claimable =
        xmldata::jsonIntList(rewards ? rewards->chongzhiRewards().value_or("") : std::string());
    std::vector<ChongzhiLibaoEntry> out;
    const auto& rows = *xmldata::XMLDataManager::Node_chongzhilibaoArray;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const bool enable = std::find(claimable.begin(), claimable.end(), row->id) != claimable.end();
        out.push_back({row, enable});
    }
    return out;
}

RewardsPackData RewardModel::createCacheFromChongzhiLibao(const xmldata::Node_chongzhilibao& row) {
    RewardsPackData pack;
    pack.type = "chongzhi";
    pack.id = row.id;
    pack.name = row.name;
    pack.desc = row.desc;
    pack.image = row.image;
    pack.bonus_money = row.bonus_money;
    pack.bouns_cash = row.bouns_cash;
    pack.bouns_item_id = row.bouns_item_id;
    pack.bouns_item_num = row.bouns_item_num;
    pack.bouns_kapai_id = row.bouns_kapai_id;
    pack.bouns_pet_id = row.bouns_pet_id;
    return pack;
}

}  // namespace models
