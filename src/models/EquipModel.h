// The equipment model: the live pieces listed by type, the sale price, the
// strengthen check, the re-roll cap, costs and check, and the card slots kept
// in step when a followed piece changes owner.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"

namespace gamevo {
class BaseVo;
class EquipVO;
}  // namespace gamevo

namespace models {

class EquipData;
struct EquipXilianCostData;

class EquipModel : public BaseModel {
public:
    using EquipList = std::vector<std::shared_ptr<EquipData>>;

    static constexpr std::string_view TP_Wuqi = "wuqi";
    static constexpr std::string_view TP_Yishan = "yishan";
    static constexpr std::string_view TP_Shoushi = "shoushi";
    // The stat order of the re-roll.
    static constexpr std::array<std::string_view, 4> AtrArray = {"atk", "hp", "def", "speed"};
    static constexpr std::int32_t Xilianway_OnlyXilianshi = 1;
    static constexpr std::int32_t Xilianway_MoneyAndXilianshi = 2;
    static constexpr std::int32_t Xilianway_CashAndXilianshi = 3;
    // Logged once per record whose kind, type or level has no usable row.
    static constexpr const char* DataErrorLog = "装备数据出错：{0}";

    // One of the three slot types.
    static bool isSlotType(std::string_view type);

    ~EquipModel() override;

    // Follows the store's list merges and the owner changes of every piece then held.
    void onGameInitComplete() override;
    void destory() override;

    // The live pieces of that type in store order; the model's own list,
    // refilled at the first read after an equipment merge. Empty for another type.
    const EquipList& getEquipsByType(std::string_view type);
    // The unworn pieces of that type, same order.
    EquipList getEquipsNotEquipByType(std::string_view type);
    // Weapons, ornaments, clothes joined, then unworn first, higher star first within.
    EquipList getAllEquips();
    bool hasEquips();
    // A new view of the record of that id, deleted ones included; null for an
    // id the store does not hold or a record without usable rows.
    std::shared_ptr<EquipData> getEquipDataById(std::int32_t id);

    JudgeResult couldSellEquip(std::int32_t id);
    JudgeResult couldQianghua(std::int32_t id);

    // floor(sell_price x the star multiplier) of the view's enhance row, held
    // to the 32-bit range.
    static std::int32_t computeSellPrice(const EquipData& view);
    // The copper of the next strengthen step: int(the star multiplier x
    // money_price) of the view's enhance row, held to the 32-bit range; 0
    // without a row.
    static std::int32_t computeQianghuaCost(const EquipData& view);
    // The three stats other than the main one, in AtrArray order.
    static std::vector<std::string> getAttachedAtrArray(const EquipData& view);
    // shangxian + (level - 1) x shangxian_up of the re-roll row of the piece's star.
    static std::int32_t getCouldAddAttrMax(const EquipData& view);
    static EquipXilianCostData getCostByXilianWay(const EquipData& view, std::int32_t way);
    static JudgeResult couldXilian(const EquipData& view, std::int32_t way);
    // The constant "xilian_beishu" truncated toward zero.
    static std::int32_t getOnlyXilianshiBeishu();

    // The view of the piece whose sale was last confirmed.
    std::shared_ptr<EquipData> cacheEquipData;

private:
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void follow(const std::shared_ptr<gamevo::EquipVO>& record);
    void unfollow(const std::shared_ptr<gamevo::EquipVO>& record);
    void rebuild();
    void logBadRecord(const gamevo::EquipVO& record);
    std::shared_ptr<gamevo::EquipVO> liveRecord(std::int32_t id) const;
    void stopListening();

    EquipList wuqi_;
    EquipList yishan_;
    EquipList shoushi_;
    EquipList none_;
    bool stale_ = true;
    bool listening_ = false;
    std::vector<std::weak_ptr<gamevo::EquipVO>> followed_;
    std::unordered_set<std::int32_t> followedIds_;
    std::unordered_set<std::int32_t> logged_;
};

}  // namespace models
