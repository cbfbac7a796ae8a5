// Value object of one element of the list `leitaipersions`, replaced whole, keyed by `uid`: one arena
// opponent.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/LeitaiMessages.h"

// clang-format off
#define GAMEVO_LEITAIPERSIONVO(A) \
    A(uid, Uid) \
    A(userName, UserName) \
    A(userLevel, UserLevel) \
    A(userRank, UserRank) \
    A(kapais, Kapais)
// clang-format on

namespace gamevo {

class LeitaipersionVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "uid";
    GAMEVO_ATTRIBUTES(msg::LeitaipersionS2C, GAMEVO_LEITAIPERSIONVO)
};

}  // namespace gamevo
