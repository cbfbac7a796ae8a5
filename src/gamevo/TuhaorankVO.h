// Value object of one element of the list `tuhaoranks`, replaced whole, keyed by `uid`: one row of the
// recharge board.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/RankMessages.h"

// clang-format off
#define GAMEVO_TUHAORANKVO(A) \
    A(uid, Uid) \
    A(userName, UserName) \
    A(userLevel, UserLevel) \
    A(kapais, Kapais) \
    A(rank, Rank) \
    A(chongbaiCount, ChongbaiCount) \
    A(bishiCount, BishiCount) \
    A(vipLevel, VipLevel)
// clang-format on

namespace gamevo {

class TuhaorankVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "uid";
    GAMEVO_ATTRIBUTES(msg::TuhaorankS2C, GAMEVO_TUHAORANKVO)
};

}  // namespace gamevo
