// Value object of the single part `shenmishangdian`, filled in place by every reply that carries it: the
// mystery shop; its restock time travels as a double, not a fixed64.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/ShopMessages.h"

// clang-format off
#define GAMEVO_SHENMISHANGDIANVO(A) \
    A(refreshTime, RefreshTime) \
    A(goumaiItems, GoumaiItems) \
    A(buyItems, BuyItems)
// clang-format on

namespace gamevo {

class ShenmishangdianVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::ShenmishangdianS2C, GAMEVO_SHENMISHANGDIANVO)
};

}  // namespace gamevo
