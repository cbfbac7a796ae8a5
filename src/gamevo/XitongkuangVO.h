// Value object of one element of the list `xitongkuangs`, replaced whole, keyed by `xid`: one mine of an area
// and its occupant.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/MineMessages.h"

// clang-format off
#define GAMEVO_XITONGKUANGVO(A) \
    A(xid, Xid) \
    A(name, Name) \
    A(userId, UserId)
// clang-format on

namespace gamevo {

class XitongkuangVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "xid";
    GAMEVO_ATTRIBUTES(msg::XitongkuangS2C, GAMEVO_XITONGKUANGVO)
};

}  // namespace gamevo
