// Value object of the single part `huodong`, filled in place by every reply that carries it: today's stamina
// claims and the worship event's progress.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/HuodongMessages.h"

// clang-format off
#define GAMEVO_HUODONGVO(A) \
    A(linquNoonCount, LinquNoonCount) \
    A(linquAfternoonCount, LinquAfternoonCount) \
    A(canbaiXid, CanbaiXid) \
    A(canbaiDay, CanbaiDay) \
    A(canbaiTime, CanbaiTime)
// clang-format on

namespace gamevo {

class HuodongVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::HuodongS2C, GAMEVO_HUODONGVO)
};

}  // namespace gamevo
