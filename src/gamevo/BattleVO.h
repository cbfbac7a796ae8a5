// Value object of the single part `battle`, filled in place by every reply that carries it: the header of a
// battle record; `winUserid` alone decides won or lost.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/BattleMessages.h"

// clang-format off
#define GAMEVO_BATTLEVO(A) \
    A(version, Version) \
    A(gongjiNum, GongjiNum) \
    A(fangyuNum, FangyuNum) \
    A(gongjiName, GongjiName) \
    A(fangyuName, FangyuName) \
    A(roundNum, RoundNum) \
    A(gongjiUserid, GongjiUserid) \
    A(fangyuUserid, FangyuUserid) \
    A(winUserid, WinUserid)
// clang-format on

namespace gamevo {

class BattleVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::BattleS2C, GAMEVO_BATTLEVO)
};

}  // namespace gamevo
