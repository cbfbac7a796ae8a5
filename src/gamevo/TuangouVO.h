// Value object of the single part `tuangou`, filled in place by every reply that carries it: the current
// group-buy offer.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/ShopMessages.h"

// clang-format off
#define GAMEVO_TUANGOUVO(A) \
    A(id, Id) \
    A(xid, Xid) \
    A(freshTime, FreshTime) \
    A(hasBuy, HasBuy)
// clang-format on

namespace gamevo {

class TuangouVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::TuangouS2C, GAMEVO_TUANGOUVO)
};

}  // namespace gamevo
