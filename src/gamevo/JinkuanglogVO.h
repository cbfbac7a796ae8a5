// Value object of one element of the list `jinkuanglogs`, replaced whole, keyed by `id`: one mine log entry.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/MineMessages.h"

// clang-format off
#define GAMEVO_JINKUANGLOGVO(A) \
    A(id, Id) \
    A(time, Time) \
    A(userName, UserName) \
    A(type, Type) \
    A(money, Money) \
    A(lostMoney, LostMoney)
// clang-format on

namespace gamevo {

class JinkuanglogVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::JinkuanglogS2C, GAMEVO_JINKUANGLOGVO)
};

}  // namespace gamevo
