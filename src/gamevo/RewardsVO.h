// Value object of the single part `rewards`, filled in place by every reply that carries it: the login,
// level-up and recharge gift packs still claimable.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/ItemMessages.h"

// clang-format off
#define GAMEVO_REWARDSVO(A) \
    A(loginRewards, LoginRewards) \
    A(levelupRewards, LevelupRewards) \
    A(chongzhiRewards, ChongzhiRewards)
// clang-format on

namespace gamevo {

class RewardsVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::RewardsS2C, GAMEVO_REWARDSVO)
};

}  // namespace gamevo
