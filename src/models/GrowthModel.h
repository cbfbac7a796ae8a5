// The growth plan: bought once from a VIP level on, then each plan row pays
// back its cash once the player has reached its level. The model keeps the
// store's plan record, the rows with their claimed marks (rebuilt after the
// claimed list changes), the checks the window runs before it sends, and the
// row whose claim was sent last.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "gamevo/AttrValue.h"
#include "models/BaseModel.h"

namespace gamevo {
class BaseVo;
class ChengzhangVO;
}  // namespace gamevo
namespace xmldata {
struct Node_jihua;
}

namespace models {

// One plan row as the window shows it.
class GrowthPlanData {
public:
    std::shared_ptr<const xmldata::Node_jihua> xml;
    bool isLingqu = false;
    // The player's level is at least the row's `lv_limit`.
    bool levelCouldLingqu() const;
};

class GrowthModel : public BaseModel {
public:
    static constexpr const char* NeedVipKey = "jihua_need_vip";
    static constexpr const char* NeedCashKey = "jihua_cash";

    GrowthModel();
    ~GrowthModel() override;

    // Takes the store's plan record and hears its changes.
    void onGameInitComplete() override;
    void destory() override;

    // The cash of every plan row, claimed or not, held to the 32-bit range.
    static std::int32_t getTotalRewardCash();

    // The rows in table order, rebuilt at the first read after the claimed
    // list changed (one list object throughout).
    const std::vector<std::shared_ptr<GrowthPlanData>>& rewardsArray();

    std::int32_t jihuaNeedVipLevel() const;
    std::int32_t jihuaNeedCash() const;
    bool isAreadyBuy() const;
    bool isVipLevelCanAfford() const;

    // "BuyChengzhangJihuaHandler"; "LingquChengzhangJihuaHandler" for the row.
    void buyGrowthPlan();
    void lingqu(std::int32_t id);

    // The row whose claim was sent last.
    std::int32_t cacheXmlId = 0;
    std::shared_ptr<gamevo::ChengzhangVO> growthVo;
    bool needFresh = true;

private:
    void onChange(std::string_view name, const gamevo::AttrValue&, const gamevo::AttrValue&, gamevo::BaseVo&);
    void stopListening();
    std::shared_ptr<gamevo::ChengzhangVO> record() const;

    std::vector<std::shared_ptr<GrowthPlanData>> _rewardsArray;
};

}  // namespace models
