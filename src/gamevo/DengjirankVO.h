// Value object of one element of the list `dengjiranks`, replaced whole, keyed by `uid`: one row of the level
// board.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/RankMessages.h"

// clang-format off
#define GAMEVO_DENGJIRANKVO(A) \
    A(uid, Uid) \
    A(userName, UserName) \
    A(userLevel, UserLevel) \
    A(kapais, Kapais) \
    A(rank, Rank) \
    A(chongbaiCount, ChongbaiCount)
// clang-format on

namespace gamevo {

class DengjirankVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "uid";
    GAMEVO_ATTRIBUTES(msg::DengjirankS2C, GAMEVO_DENGJIRANKVO)
};

}  // namespace gamevo
