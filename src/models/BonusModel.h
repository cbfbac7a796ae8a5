// The opened chest's record as the reward window takes it: one item, skill
// or mount.
#pragma once

#include <memory>

#include "models/BaseModel.h"

namespace gamevo {
class BonusVO;
}

namespace models {

class RewardsPackData;

class BonusModel : public BaseModel {
public:
    static constexpr const char* Type_Item = "item";
    static constexpr const char* Type_Skill = "skill";
    static constexpr const char* Type_Pet = "pet";

    // The store's record, never null; it keeps the last chest's reward.
    std::shared_ptr<gamevo::BonusVO> getBonusVo() const;
    // A new bundle: the item with count 1, the skill or the mount; empty for
    // any other kind.
    static std::shared_ptr<RewardsPackData> convertBonusVoToRewardPack(const gamevo::BonusVO& record);
};

}  // namespace models
