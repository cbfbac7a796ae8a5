// The mystery shop's model: the store's single shop record, the goods rows
// it offers, the set of goods bought since the last change (rebuilt whenever
// `buyItems` changes), the refresh cost and the buy and refresh checks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"

namespace gamevo {
class ShenmishangdianVO;
}  // namespace gamevo
namespace xmldata {
struct Node_shenmishangdian;
}

namespace models {

class ShenmiShangdianModel : public BaseModel {
public:
    using GoodsRows = std::vector<std::shared_ptr<const xmldata::Node_shenmishangdian>>;

    static constexpr std::string_view BoughtText = "已经购买过，下次更新在购买";
    static constexpr std::string_view HunShortText = "魂不足";

    ShenmiShangdianModel();
    ~ShenmiShangdianModel() override;

    // Takes the store's shop record.
    void onGameInitComplete() override;
    void destory() override;

    // The ids of a JSON array of goods ids as the server sends them: only
    // elements that are integers within 32 bits, in array order; nothing for
    // an absent text or one that is no JSON array.
    static std::vector<std::int32_t> goodsIds(std::string_view text);

    // The rows of the goods on offer in the record's order; ids without a row skipped.
    GoodsRows getShangdianItemArray() const;
    bool hasBuyItem(std::int32_t goodsId) const;
    // The cash of one refresh: int(`shuaxin_shenmi`).
    static std::int32_t getRfreshCashCost();
    // Bought, a card at full capacity, cash short, souls short, in this order.
    JudgeResult couldBuyShimiItem(std::int32_t goodsId) const;
    JudgeResult couldRefreshShangdian() const;

    std::shared_ptr<gamevo::ShenmishangdianVO> shenmiVo;

private:
    // Rebuilds the bought set when `buyItems` is not the text it was built from.
    const std::set<std::int32_t>& bought() const;

    mutable std::optional<std::string> boughtText_;
    mutable std::set<std::int32_t> bought_;
};

}  // namespace models
