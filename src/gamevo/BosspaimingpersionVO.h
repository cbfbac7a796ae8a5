// Value object of one element of the list `bosspaimingpersions`, replaced whole, keyed by `uid`: one row of a
// damage ranking.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/BossMessages.h"

// clang-format off
#define GAMEVO_BOSSPAIMINGPERSIONVO(A) \
    A(uid, Uid) \
    A(userName, UserName) \
    A(userLevel, UserLevel) \
    A(userRank, UserRank) \
    A(kapais, Kapais) \
    A(atkXueliang, AtkXueliang)
// clang-format on

namespace gamevo {

class BosspaimingpersionVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "uid";
    GAMEVO_ATTRIBUTES(msg::BosspaimingpersionS2C, GAMEVO_BOSSPAIMINGPERSIONVO)
};

}  // namespace gamevo
