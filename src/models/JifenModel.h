// The points shop's model: the shop row of the last purchase sent, the
// line on how points are earned and the purchase check.
#pragma once

#include <cstdint>
#include <string>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"

namespace xmldata {
struct Node_huodong_jifenshangcheng;
}

namespace models {

class JifenModel : public BaseModel {
public:
    static constexpr const char* JifenShortText = "积分不足";

    void destory() override;

    // "消耗元宝获得积分提示" with the constant `yuanbao_exchange_jifen`.
    static std::string jifenRewardDesc();
    // A card good at full card capacity (CD_HasCardsToMuch, no text) before
    // points short (its text); points equal to the price pass.
    static JudgeResult couldGoumai(const xmldata::Node_huodong_jifenshangcheng& row);

    std::int32_t cacheBuyXid = 0;
};

}  // namespace models
