// Value object of the single part `newxuanxiu`, filled in place by every reply that carries it: the draw
// state of the second version, the one the screens read.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/XuanxiuMessages.h"

// clang-format off
#define GAMEVO_NEWXUANXIUVO(A) \
    A(haixuanFreshTime, HaixuanFreshTime) \
    A(jingxuanFreshTime, JingxuanFreshTime) \
    A(haixuanCards, HaixuanCards) \
    A(haixuanChosenid, HaixuanChosenid) \
    A(haixuanLianxuanCost, HaixuanLianxuanCost) \
    A(haixuanShilian, HaixuanShilian) \
    A(jingxuanShilian, JingxuanShilian) \
    A(jingxuanShilianCount, JingxuanShilianCount) \
    A(jingxuanShilianCost, JingxuanShilianCost) \
    A(jingxuanCost, JingxuanCost) \
    A(jingxuanXid, JingxuanXid) \
    A(jingxuanCount, JingxuanCount)
// clang-format on

namespace gamevo {

class NewxuanxiuVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::NewxuanxiuS2C, GAMEVO_NEWXUANXIUVO)
};

}  // namespace gamevo
