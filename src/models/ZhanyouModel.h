// The comrades model: the store's recruitment record (the player's own
// invitation code, the recruiter once a code is bound, the rewards waiting
// for the player's comrades' level and recharge milestones) and its changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/BaseModel.h"
#include "models/ZhanyouReward.h"

namespace gamevo {
class ZhanyouVO;
}

namespace models {

class ZhanyouModel : public BaseModel {
public:
    // The recruitment's positive refusal codes.
    static constexpr std::int32_t PROMOTER_HASED = 5003;
    static constexpr std::int32_t PROMOTER_KEY_IS_NOT_EXIST = 5004;
    static constexpr std::int32_t PROMOTER_REWARD_CANNOT_GET = 5005;
    static constexpr std::int32_t PROMOTER_CANT_TUIGUANGZIJI = 5006;

    ZhanyouModel();
    ~ZhanyouModel() override;

    // Takes the recruitment record: each later fill of it fires modelUpdata_SN.
    void onGameInitComplete() override;
    // Stops listening, then the base clean-up.
    void destory() override;

    // The record taken at game entry (the store's when none was taken yet).
    std::shared_ptr<gamevo::ZhanyouVO> zhanyouVo() const;
    // True while the record counts unclaimed recruitment rewards.
    bool hasFriendRewards() const;
    // True exactly while no recruiter is bound (`friendUid` 0).
    bool needInputYaoqingCode() const;
    // The player's own invitation code (`friendCode`); empty until it is known.
    std::string getCdKey() const;
    // The waiting rewards of the level and recharge lists, by row id.
    std::vector<std::shared_ptr<ZhanyouReward_Level>> getLevelRewards() const;
    std::vector<std::shared_ptr<ZhanyouReward_Chongzhi>> getChongzhiRewards() const;

private:
    void onRecordUpdate();
    void stopListening();

    std::shared_ptr<gamevo::ZhanyouVO> record_;
};

}  // namespace models
