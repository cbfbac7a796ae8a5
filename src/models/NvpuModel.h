// The maid model: her record and the table rows of her level and the next,
// the VIP bonus of a flower giving, and the flower, favour and level-up checks.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "gamevo/AttrValue.h"
#include "models/BaseModel.h"
#include "models/JudgeResult.h"

namespace gamevo {
class BaseVo;
class NvpuVO;
}  // namespace gamevo

namespace xmldata {
struct Node_nvpu;
}

namespace models {

class NvpuModel : public BaseModel {
public:
    ~NvpuModel() override;

    // Takes the store's maid record, reads her rows and follows her level.
    void onGameInitComplete() override;
    void destory() override;

    // Copper per flower giving at her level.
    std::int32_t calcSonghuaTongqian() const;
    // The bonus of the highest VIP tier the player has reached, truncated.
    std::int32_t songhuaExtrMoneyInVIP() const;
    JudgeResult couldSonghua() const;
    // Favours left, stamina not full, cooldown over; a running cooldown
    // refuses with the cash price of skipping it as data.
    JudgeResult couldChanmian() const;
    // Next row exists; the copper way needs the row's player level; then the price.
    JudgeResult couldShengji(bool costCash = false) const;

    // The cash price of skipping a cooldown of that many ms: whole seconds
    // per constant "chanmian_time_unit", rounded up.
    static std::int32_t skipPrice(double remainingMs);

    std::shared_ptr<gamevo::NvpuVO> nvpuVo;
    std::shared_ptr<const xmldata::Node_nvpu> curentNvpuNode;
    // None at the highest level.
    std::shared_ptr<const xmldata::Node_nvpu> nextLevelNvpuNode;

private:
    void onChangAttr(std::string_view name, const gamevo::AttrValue& newValue,
                     const gamevo::AttrValue& oldValue, gamevo::BaseVo& record);
    void readNodes();
};

}  // namespace models
