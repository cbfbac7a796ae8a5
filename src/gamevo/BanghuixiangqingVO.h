// Value object of the single part `banghuixiangqing`, filled in place by every reply that carries it: the
// details of one guild; fields 1 to 7 are those of the guild list.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/GuildMessages.h"

// clang-format off
#define GAMEVO_BANGHUIXIANGQINGVO(A) \
    A(bid, Bid) \
    A(personNum, PersonNum) \
    A(banghuiName, BanghuiName) \
    A(banghuiLevel, BanghuiLevel) \
    A(banghuiIcon, BanghuiIcon) \
    A(huizhangName, HuizhangName) \
    A(huizhangUid, HuizhangUid) \
    A(createTime, CreateTime) \
    A(xuanyan, Xuanyan)
// clang-format on

namespace gamevo {

class BanghuixiangqingVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::BanghuixiangqingS2C, GAMEVO_BANGHUIXIANGQINGVO)
};

}  // namespace gamevo
