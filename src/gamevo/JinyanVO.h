// Value object of the single part `jinyan`, filled in place by every reply that carries it: the player's chat
// ban.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/FriendMessages.h"

// clang-format off
#define GAMEVO_JINYANVO(A) \
    A(startTime, StartTime) \
    A(endTime, EndTime) \
    A(jinyanShijie, JinyanShijie) \
    A(jinyanBanghui, JinyanBanghui) \
    A(desc, Desc)
// clang-format on

namespace gamevo {

class JinyanVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::JinyanS2C, GAMEVO_JINYANVO)
};

}  // namespace gamevo
