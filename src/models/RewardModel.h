// The login, level and recharge reward model: the login-day and level-up
// lists of the reward window, how many of their bundles can be claimed now,
// the recharge gift packs with their claimable mark, the bundles of the
// claims being sent, and a change signal when the reward record changes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "gamevo/AttrValue.h"
#include "models/BaseModel.h"
#include "models/RewardsPackData.h"

namespace gamevo {
class BaseVo;
class RewardsVO;
}  // namespace gamevo

namespace xmldata {
struct Node_chongzhilibao;
struct Node_denglu;
struct Node_shengji;
}  // namespace xmldata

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

    // The login-day list: in table order the bundles that can be claimed now
    // or lie ahead, up to MaxShowDengluRewardNum (tested after each kept
    // one), then days 30 and 100 under the same test when not listed yet;
    // claimable first, then by id. Unreadable open lists count as empty.
    std::vector<RewardsPackData> getLoginRewards() const;
    // The level-up list: the same walk by the player's level, no extra days.
    std::vector<RewardsPackData> getLevelUpRewards() const;
    // The most bundles the walk over a table keeps (const "yijianlingqu_num").
    static std::int32_t MaxShowDengluRewardNum();
    // The login-day and level-up rows in table order.
    static const std::vector<std::shared_ptr<const xmldata::Node_denglu>>& dengluXmlList();
    static const std::vector<std::shared_ptr<const xmldata::Node_shengji>>& levelUpXmlList();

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
    // The list shown when a one-key claim was sent, for the one-click reward
    // window of its reply.
    std::vector<RewardsPackData> cacheRewardArrays;

private:
    void stopListening();
    void sync() const;
    void take(const std::shared_ptr<gamevo::RewardsVO>& record);
    void onRewardsUpdate();
    void onRewardsChange(std::string_view name, const gamevo::AttrValue&, const gamevo::AttrValue&,
                         gamevo::BaseVo&);

    std::shared_ptr<gamevo::RewardsVO> rewardsVo_;
    std::int32_t _harverstCount = -1;
};

}  // namespace models
