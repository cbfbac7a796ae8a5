// Value object of one element of the list `monvpersions`, replaced whole, keyed by `uid`: one row of the
// tower ranking.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/MaoxianMessages.h"

// clang-format off
#define GAMEVO_MONVPERSIONVO(A) \
    A(uid, Uid) \
    A(userName, UserName) \
    A(userLevel, UserLevel) \
    A(userRank, UserRank) \
    A(kapais, Kapais) \
    A(monvGuanka, MonvGuanka)
// clang-format on

namespace gamevo {

class MonvpersionVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "uid";
    GAMEVO_ATTRIBUTES(msg::MonvpersionS2C, GAMEVO_MONVPERSIONVO)
};

}  // namespace gamevo
