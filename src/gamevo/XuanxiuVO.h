// Value object of the single part `xuanxiu`, filled in place by every reply that carries it: the draw state
// of the first version; the times are server ms.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/XuanxiuMessages.h"

// clang-format off
#define GAMEVO_XUANXIUVO(A) \
    A(haixuanFreshTime, HaixuanFreshTime) \
    A(jingxuanFreshTime, JingxuanFreshTime) \
    A(haixuanCards, HaixuanCards) \
    A(jingxuanCards, JingxuanCards) \
    A(haixuanChosenid, HaixuanChosenid) \
    A(jingxuanChosenid, JingxuanChosenid) \
    A(haixuanLianxuanCost, HaixuanLianxuanCost) \
    A(haixuanShilian, HaixuanShilian) \
    A(jingxuanShilian, JingxuanShilian) \
    A(jingxuanShilianCount, JingxuanShilianCount)
// clang-format on

namespace gamevo {

class XuanxiuVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::XuanxiuS2C, GAMEVO_XUANXIUVO)
};

}  // namespace gamevo
