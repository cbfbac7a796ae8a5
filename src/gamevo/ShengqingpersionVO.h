// Value object of one element of the list `shengqingpersions`, replaced whole, keyed by `uid`: one applicant
// to the player's guild.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/GuildMessages.h"

// clang-format off
#define GAMEVO_SHENGQINGPERSIONVO(A) \
    A(uid, Uid) \
    A(userName, UserName) \
    A(vipLevel, VipLevel) \
    A(leitaiRank, LeitaiRank) \
    A(userLevel, UserLevel)
// clang-format on

namespace gamevo {

class ShengqingpersionVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "uid";
    GAMEVO_ATTRIBUTES(msg::ShengqingpersionS2C, GAMEVO_SHENGQINGPERSIONVO)
};

}  // namespace gamevo
