// Value object of the single part `huodongdetail`, filled in place by every reply that carries it: the
// player's progress in the level race, the recharge, bet, wheel, card-flip and scratch-card events and the
// collection fill-ups.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/HuodongMessages.h"

// clang-format off
#define GAMEVO_HUODONGDETAILVO(A) \
    A(levelStart, LevelStart) \
    A(levelCur, LevelCur) \
    A(levelRewardList, LevelRewardList) \
    A(chongzhiStart, ChongzhiStart) \
    A(chongzhiRewardList, ChongzhiRewardList) \
    A(chongzhiCur, ChongzhiCur) \
    A(labaTimes, LabaTimes) \
    A(labaRewardsCash, LabaRewardsCash) \
    A(zhuanpanRewardid, ZhuanpanRewardid) \
    A(zhuanpanCost, ZhuanpanCost) \
    A(choukaData, ChoukaData) \
    A(choukaCost, ChoukaCost) \
    A(choukaAllCost, ChoukaAllCost) \
    A(collectSupplyNum, CollectSupplyNum) \
    A(guagualeJiangci, GuagualeJiangci) \
    A(guagualeReward, GuagualeReward) \
    A(guagualeCount, GuagualeCount)
// clang-format on

namespace gamevo {

class HuodongdetailVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::HuodongdetailS2C, GAMEVO_HUODONGDETAILVO)
};

}  // namespace gamevo
