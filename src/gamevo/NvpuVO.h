// Value object of the single part `nvpu`, filled in place by every reply that carries it: the maid's state.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/MaidMessages.h"

// clang-format off
#define GAMEVO_NVPUVO(A) \
    A(level, Level) \
    A(chanmianCount, ChanmianCount) \
    A(songhuaCount, SonghuaCount) \
    A(refreshTime, RefreshTime) \
    A(songhuaCostCash, SonghuaCostCash)
// clang-format on

namespace gamevo {

class NvpuVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::NvpuS2C, GAMEVO_NVPUVO)
};

}  // namespace gamevo
