// Value object of one element of the list `xiongbaranks`, replaced whole, keyed by `uid`: one row of the
// arena champion board.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/RankMessages.h"

// clang-format off
#define GAMEVO_XIONGBARANKVO(A) \
    A(uid, Uid) \
    A(userName, UserName) \
    A(userLevel, UserLevel) \
    A(kapais, Kapais) \
    A(rank, Rank) \
    A(chongbaiCount, ChongbaiCount) \
    A(leitaiRank, LeitaiRank)
// clang-format on

namespace gamevo {

class XiongbarankVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "uid";
    GAMEVO_ATTRIBUTES(msg::XiongbarankS2C, GAMEVO_XIONGBARANKVO)
};

}  // namespace gamevo
