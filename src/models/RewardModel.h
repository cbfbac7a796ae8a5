// The login and level reward model, so far what the home scene reads: how
// many login-day and level-up gift packs can be claimed now, and a change
// signal when the reward record changes.
#pragma once

#include <cstdint>
#include <memory>

#include "models/BaseModel.h"

namespace gamevo {
class RewardsVO;
}

namespace models {

class RewardModel : public BaseModel {
public:
    RewardModel();
    ~RewardModel() override;

    // Takes the reward record and listens to its changes.
    void onGameInitComplete() override;
    void destory() override;

    // The ids of `loginRewards` at or below the player's login days plus the
    // ids of `levelupRewards` at or below the level. Counted at the first
    // read and again after the reward record changed; a level or login-day
    // change alone keeps the count.
    std::int32_t harverstCount();

private:
    void stopListening();
    void onRewardsUpdate();

    std::shared_ptr<gamevo::RewardsVO> rewardsVo_;
    std::int32_t _harverstCount = -1;
};

}  // namespace models
