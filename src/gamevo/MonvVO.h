// Value object of the single part `monv`, filled in place by every reply that carries it: the player's witch
// tower record.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/MaoxianMessages.h"

// clang-format off
#define GAMEVO_MONVVO(A) \
    A(curGuankaXid, CurGuankaXid) \
    A(resetCount, ResetCount) \
    A(hasSaodang, HasSaodang) \
    A(saodangEnd, SaodangEnd) \
    A(saodangStart, SaodangStart) \
    A(saodangTarget, SaodangTarget) \
    A(hasLinquReward, HasLinquReward) \
    A(guankaState, GuankaState) \
    A(maxGuanka, MaxGuanka) \
    A(useRank, UseRank)
// clang-format on

namespace gamevo {

class MonvVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::MonvS2C, GAMEVO_MONVVO)
};

}  // namespace gamevo
