// Value object of the single part `qiyuan`, filled in place by every reply that carries it: the wish wheel
// and the result of the last wish, as JSON texts.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/SkillMessages.h"

// clang-format off
#define GAMEVO_QIYUANVO(A) \
    A(qiyuanStats, QiyuanStats) \
    A(selectPosids, SelectPosids) \
    A(selectSuipians, SelectSuipians)
// clang-format on

namespace gamevo {

class QiyuanVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::QiyuanS2C, GAMEVO_QIYUANVO)
};

}  // namespace gamevo
