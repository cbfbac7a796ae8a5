// Value object of one element of the list `banghuipersions`, replaced whole, keyed by `uid`: one member of
// the player's guild; fields 1 to 5 are those of an applicant.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/GuildMessages.h"

// clang-format off
#define GAMEVO_BANGHUIPERSIONVO(A) \
    A(uid, Uid) \
    A(userName, UserName) \
    A(vipLevel, VipLevel) \
    A(leitaiRank, LeitaiRank) \
    A(userLevel, UserLevel) \
    A(totalGongxian, TotalGongxian) \
    A(shengyuGongxian, ShengyuGongxian) \
    A(zhiwei, Zhiwei) \
    A(banghuizhanFlag, BanghuizhanFlag)
// clang-format on

namespace gamevo {

class BanghuipersionVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "uid";
    GAMEVO_ATTRIBUTES(msg::BanghuipersionS2C, GAMEVO_BANGHUIPERSIONVO)
};

}  // namespace gamevo
