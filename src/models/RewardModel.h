// The login, level and recharge reward model: how many login-day and
// level-up gift packs can be claimed now, the recharge gift packs with their
// claimable mark, the bundle of the pack being claimed, and a change signal
// when the reward record changes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "models/BaseModel.h"
#include "models/RewardsPackData.h"

namespace gamevo {
class RewardsVO;
}

namespace xmldata {
struct Node_chongzhilibao;
}

namespace models {

// One recharge gift pack of the pack window: its table row and whether the
// reward record lists it as claimable now.
struct ChongzhiLibaoEntry {
    std::shared_ptr<const xmldata::Node_chongzhilibao> node;
    bool enable = false;
};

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

    // The pack rows from the table's second row on, in table order, each
    // enabled when its id is in `chongzhiRewards`; an unreadable list
    // enables none.
    std::vector<ChongzhiLibaoEntry> getChongzhiLibaoArray() const;
    // The bundle a pack row gives: money, cash, item and count, card,
    // mount, description, name and picture.
    static RewardsPackData createCacheFromChongzhiLibao(const xmldata::Node_chongzhilibao& row);

    // The bundle of the pack claimed last, which the gift-pack contents
    // window shows.
    std::optional<RewardsPackData> cachePackdata;

private:
    void stopListening();
    void onRewardsUpdate();

    std::shared_ptr<gamevo::RewardsVO> rewardsVo_;
    std::int32_t _harverstCount = -1;
};

}  // namespace models
