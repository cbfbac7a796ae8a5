// Value object of one element of the list `banghuizhanjifens`, replaced whole, keyed by `bid`: one guild on
// the war's score board.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/GuildWarMessages.h"

// clang-format off
#define GAMEVO_BANGHUIZHANJIFENVO(A) \
    A(rank, Rank) \
    A(jifen, Jifen) \
    A(bid, Bid) \
    A(personNum, PersonNum) \
    A(banghuiName, BanghuiName) \
    A(banghuiLevel, BanghuiLevel) \
    A(banghuiIcon, BanghuiIcon) \
    A(huizhangName, HuizhangName) \
    A(huizhangUid, HuizhangUid)
// clang-format on

namespace gamevo {

class BanghuizhanjifenVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "bid";
    GAMEVO_ATTRIBUTES(msg::BanghuizhanjifenS2C, GAMEVO_BANGHUIZHANJIFENVO)
};

}  // namespace gamevo
