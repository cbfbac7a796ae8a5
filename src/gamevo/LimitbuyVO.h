// Value object of the single part `limitbuy`, filled in place by every reply that carries it: purchase counts
// of the prestige exchange.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/ShopMessages.h"

// clang-format off
#define GAMEVO_LIMITBUYVO(A) \
    A(shengwangBuyItems, ShengwangBuyItems)
// clang-format on

namespace gamevo {

class LimitbuyVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::LimitbuyS2C, GAMEVO_LIMITBUYVO)
};

}  // namespace gamevo
