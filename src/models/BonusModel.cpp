/*
 * Hands out the stored chest record and turns such a record into a reward bundle, choosing the
 * bundle's field by the record's type text.
 */
#include "models/BonusModel.h"

#include "gamevo/BonusVO.h"
#include "gamevo/GameVOManager.h"
#include "models/RewardsPackData.h"

namespace models {

std::shared_ptr<gamevo::BonusVO> BonusModel::getBonusVo() const {
    return gamevo::GameVOManager::getInstance().bonus();
}

std::shared_ptr<RewardsPackData> BonusModel::convertBonusVoToRewardPack(const gamevo::BonusVO& record) {
    auto pack = std::make_shared<RewardsPackData>();
    // An absent type becomes an empty text, matches none of the three kinds and leaves the bundle
    // as created.
    const std::string type = record.rewardType().value_or(std::string());
    const std::int32_t xid = record.rewardXid();
    if (type == Type_Item) {
        pack->bouns_item_id = xid;
        pack->bouns_item_num = 1;
    } else if (type == Type_Skill) {
        pack->bouns_skill_id = xid;
    } else if (type == Type_Pet) {
        pack->bouns_pet_id = xid;
    }
    return pack;
}

}  // namespace models
