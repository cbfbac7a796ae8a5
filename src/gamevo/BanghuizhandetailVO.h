// Value object of one element of the list `banghuizhandetails`, replaced whole, keyed by `tid`: one match of
// the player's guild; `result` 0 not fought yet, 1 won, 2 lost.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/GuildWarMessages.h"

// clang-format off
#define GAMEVO_BANGHUIZHANDETAILVO(A) \
    A(tid, Tid) \
    A(banghuiName, BanghuiName) \
    A(order, Order) \
    A(result, Result)
// clang-format on

namespace gamevo {

class BanghuizhandetailVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "tid";
    GAMEVO_ATTRIBUTES(msg::BanghuizhandetailS2C, GAMEVO_BANGHUIZHANDETAILVO)
};

}  // namespace gamevo
