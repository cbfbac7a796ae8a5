// Value object of the single part `dailyquest`, filled in place by every reply that carries it: claimed
// chests and task progress, as JSON texts.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/TaskMessages.h"

// clang-format off
#define GAMEVO_DAILYQUESTVO(A) \
    A(baoxiangLingqu, BaoxiangLingqu) \
    A(renwuDetail, RenwuDetail)
// clang-format on

namespace gamevo {

class DailyquestVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::DailyquestS2C, GAMEVO_DAILYQUESTVO)
};

}  // namespace gamevo
