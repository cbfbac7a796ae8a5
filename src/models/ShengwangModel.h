// The prestige exchange's model: the purchase counts of the record
// `limitbuy`, whether a good has reached its limit, the goods in their shown
// order (for sale first, then at their limit, each by id) and the check
// before a purchase. Counts and order are rebuilt on the first read after
// the record changed.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"
#include "runtime/Signal.h"

namespace gamevo {
class LimitbuyVO;
}
namespace xmldata {
struct Node_shengwang;
}

namespace models {

class ShengwangModel : public BaseModel {
public:
    ShengwangModel();
    ~ShengwangModel() override;

    void onGameInitComplete() override;
    void destory() override;

    // A card good while the owned cards fill the capacity: CD_HasCardsToMuch
    // without a text; prestige below the price: "声望不足"; else passed.
    static JudgeResult couldGoumai(const xmldata::Node_shengwang& goods);

    // Times bought; 0 for an id the record never held.
    std::int32_t getAreadyBuyNum(std::int32_t goodsId);
    // False for a good without a limit (0); else whether the times bought reach it.
    bool checkIfReachLimit(const xmldata::Node_shengwang& goods);
    // Every row of the prestige table in the shown order.
    const std::vector<std::shared_ptr<const xmldata::Node_shengwang>>& shengwangItemList();
    // The counts, read again from the record first when it changed. Counts
    // are only ever set: an id a later record lacks keeps its count.
    const std::unordered_map<std::int32_t, std::int32_t>& areadyBuyInfoArray();

    // The row whose purchase was sent last.
    std::int32_t cacheBuyXid = 0;
    // The store's record, taken at the start.
    std::shared_ptr<gamevo::LimitbuyVO> limitBuyVo;
    // On every later fill of the record.
    rt::Signal<> LimitChange_SN;

private:
    void onRecordUpdate();
    void unsubscribe();

    bool subscribed_ = false;
    std::unordered_map<std::int32_t, std::int32_t> counts_;
    bool countsStale_ = true;
    std::vector<std::shared_ptr<const xmldata::Node_shengwang>> list_;
    bool listStale_ = true;
};

}  // namespace models
