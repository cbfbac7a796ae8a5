// Value object of one element of the list `cardcounts`, merged by `xid`: a collected card type.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/CardMessages.h"

// clang-format off
#define GAMEVO_CARDCOUNTVO(A) \
    A(num, Num) \
    A(xid, Xid)
// clang-format on

namespace gamevo {

class CardcountVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "xid";
    GAMEVO_ATTRIBUTES(msg::CardcountS2C, GAMEVO_CARDCOUNTVO)
};

}  // namespace gamevo
