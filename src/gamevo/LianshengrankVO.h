// Value object of one element of the list `lianshengranks`, replaced whole, keyed by `uid`: one row of the
// win-streak board.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/RankMessages.h"

// clang-format off
#define GAMEVO_LIANSHENGRANKVO(A) \
    A(uid, Uid) \
    A(userName, UserName) \
    A(userLevel, UserLevel) \
    A(kapais, Kapais) \
    A(rank, Rank) \
    A(chongbaiCount, ChongbaiCount) \
    A(lianshengCount, LianshengCount)
// clang-format on

namespace gamevo {

class LianshengrankVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "uid";
    GAMEVO_ATTRIBUTES(msg::LianshengrankS2C, GAMEVO_LIANSHENGRANKVO)
};

}  // namespace gamevo
