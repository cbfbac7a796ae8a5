// Value object of the single part `zhanyou`, filled in place by every reply that carries it: the
// comrade-recruitment record.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/TaskMessages.h"

// clang-format off
#define GAMEVO_ZHANYOUVO(A) \
    A(friendUid, FriendUid) \
    A(friendName, FriendName) \
    A(friendCode, FriendCode) \
    A(hasRewards, HasRewards) \
    A(levelRewards, LevelRewards) \
    A(chongzhiRewards, ChongzhiRewards)
// clang-format on

namespace gamevo {

class ZhanyouVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::ZhanyouS2C, GAMEVO_ZHANYOUVO)
};

}  // namespace gamevo
