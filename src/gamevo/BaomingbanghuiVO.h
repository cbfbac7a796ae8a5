// Value object of one element of the list `baomingbanghuis`, replaced whole, keyed by `bid`: one guild signed
// up for the war.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/GuildWarMessages.h"

// clang-format off
#define GAMEVO_BAOMINGBANGHUIVO(A) \
    A(bid, Bid) \
    A(personNum, PersonNum) \
    A(banghuiName, BanghuiName) \
    A(banghuiLevel, BanghuiLevel) \
    A(banghuiIcon, BanghuiIcon) \
    A(huizhangName, HuizhangName) \
    A(huizhangUid, HuizhangUid)
// clang-format on

namespace gamevo {

class BaomingbanghuiVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "bid";
    GAMEVO_ATTRIBUTES(msg::BaomingbanghuiS2C, GAMEVO_BAOMINGBANGHUIVO)
};

}  // namespace gamevo
