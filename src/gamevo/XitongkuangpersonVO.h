// Value object of the single part `xitongkuangperson`, filled in place by every reply that carries it: the
// details of the mine asked last.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/MineMessages.h"

// clang-format off
#define GAMEVO_XITONGKUANGPERSONVO(A) \
    A(mainUserName, MainUserName) \
    A(mainUserId, MainUserId) \
    A(occupiedTime, OccupiedTime) \
    A(moneyTotalProduct, MoneyTotalProduct) \
    A(uid, Uid) \
    A(userName, UserName) \
    A(userLevel, UserLevel) \
    A(kapais, Kapais) \
    A(kuangId, KuangId)
// clang-format on

namespace gamevo {

class XitongkuangpersonVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::XitongkuangpersonS2C, GAMEVO_XITONGKUANGPERSONVO)
};

}  // namespace gamevo
