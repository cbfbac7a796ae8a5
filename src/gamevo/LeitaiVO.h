// Value object of the single part `leitai`, filled in place by every reply that carries it: the player's
// arena state; the cooldown end and the next chest issue are server ms.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/LeitaiMessages.h"

// clang-format off
#define GAMEVO_LEITAIVO(A) \
    A(lenqueTime, LenqueTime) \
    A(fafangTime, FafangTime) \
    A(myRank, MyRank) \
    A(tiaozhanCount, TiaozhanCount) \
    A(lastRank, LastRank) \
    A(baoxiangStatus, BaoxiangStatus)
// clang-format on

namespace gamevo {

class LeitaiVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::LeitaiS2C, GAMEVO_LEITAIVO)
};

}  // namespace gamevo
