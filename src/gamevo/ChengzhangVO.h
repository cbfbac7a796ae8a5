// Value object of the single part `chengzhang`, filled in place by every reply that carries it: the growth
// plan.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/TaskMessages.h"

// clang-format off
#define GAMEVO_CHENGZHANGVO(A) \
    A(hasGoumai, HasGoumai) \
    A(lingquMsg, LingquMsg)
// clang-format on

namespace gamevo {

class ChengzhangVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::ChengzhangS2C, GAMEVO_CHENGZHANGVO)
};

}  // namespace gamevo
