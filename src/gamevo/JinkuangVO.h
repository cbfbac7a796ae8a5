// Value object of the single part `jinkuang`, filled in place by every reply that carries it: the player's
// own mine state.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/MineMessages.h"

// clang-format off
#define GAMEVO_JINKUANGVO(A) \
    A(optLengqueTime, OptLengqueTime) \
    A(lastLeitaiRank, LastLeitaiRank)
// clang-format on

namespace gamevo {

class JinkuangVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::JinkuangS2C, GAMEVO_JINKUANGVO)
};

}  // namespace gamevo
