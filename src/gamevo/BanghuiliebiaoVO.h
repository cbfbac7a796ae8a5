// Value object of one element of the list `banghuiliebiaos`, replaced whole, keyed by `bid`: one guild of the
// guild list.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/GuildMessages.h"

// clang-format off
#define GAMEVO_BANGHUILIEBIAOVO(A) \
    A(bid, Bid) \
    A(personNum, PersonNum) \
    A(banghuiName, BanghuiName) \
    A(banghuiLevel, BanghuiLevel) \
    A(banghuiIcon, BanghuiIcon) \
    A(huizhangName, HuizhangName) \
    A(huizhangUid, HuizhangUid)
// clang-format on

namespace gamevo {

class BanghuiliebiaoVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "bid";
    GAMEVO_ATTRIBUTES(msg::BanghuiliebiaoS2C, GAMEVO_BANGHUILIEBIAOVO)
};

}  // namespace gamevo
