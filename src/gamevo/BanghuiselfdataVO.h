// Value object of the single part `banghuiselfdata`, filled in place by every reply that carries it: the
// player's own guild data; `bid` above 0 is what tells that the player is in a guild.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/GuildMessages.h"

// clang-format off
#define GAMEVO_BANGHUISELFDATAVO(A) \
    A(hisGongxian, HisGongxian) \
    A(curGongxian, CurGongxian) \
    A(shengqingList, ShengqingList) \
    A(bid, Bid) \
    A(banghuiDaoju, BanghuiDaoju) \
    A(juanxian, Juanxian) \
    A(canbaiCount, CanbaiCount) \
    A(hasChuzhan, HasChuzhan)
// clang-format on

namespace gamevo {

class BanghuiselfdataVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::BanghuiselfdataS2C, GAMEVO_BANGHUISELFDATAVO)
};

}  // namespace gamevo
