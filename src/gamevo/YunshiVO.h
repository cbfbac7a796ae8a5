// Value object of the single part `yunshi`, filled in place by every reply that carries it: the fortune ids
// of the stage slots, as a JSON array.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/MaidMessages.h"

// clang-format off
#define GAMEVO_YUNSHIVO(A) \
    A(yids, Yids)
// clang-format on

namespace gamevo {

class YunshiVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::YunshiS2C, GAMEVO_YUNSHIVO)
};

}  // namespace gamevo
