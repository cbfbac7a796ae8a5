// Value object of one element of the list `items`, merged by `xid`: the count the player holds of one item.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/ItemMessages.h"

// clang-format off
#define GAMEVO_ITEMVO(A) \
    A(xid, Xid) \
    A(num, Num)
// clang-format on

namespace gamevo {

class ItemVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "xid";
    GAMEVO_ATTRIBUTES(msg::ItemS2C, GAMEVO_ITEMVO)
};

}  // namespace gamevo
