// Value object of the single part `bonus`, filled in place by every reply that carries it: what an opened
// chest gave.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/ItemMessages.h"

// clang-format off
#define GAMEVO_BONUSVO(A) \
    A(rewardType, RewardType) \
    A(rewardXid, RewardXid)
// clang-format on

namespace gamevo {

class BonusVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::BonusS2C, GAMEVO_BONUSVO)
};

}  // namespace gamevo
