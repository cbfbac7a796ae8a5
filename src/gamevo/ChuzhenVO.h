// Value object of the single part `chuzhen`, filled in place by every reply that carries it: the line-up
// text.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/CardMessages.h"

// clang-format off
#define GAMEVO_CHUZHENVO(A) \
    A(chuzhenData, ChuzhenData)
// clang-format on

namespace gamevo {

class ChuzhenVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::ChuzhenS2C, GAMEVO_CHUZHENVO)
};

}  // namespace gamevo
