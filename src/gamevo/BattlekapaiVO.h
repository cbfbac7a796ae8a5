// Value object of one element of the list `battlekapais`, replaced whole, keyed by `id`: one fighter; the
// first `gongjiNum` elements are the attacker side.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/BattleMessages.h"

// clang-format off
#define GAMEVO_BATTLEKAPAIVO(A) \
    A(id, Id) \
    A(xid, Xid) \
    A(wuxing, Wuxing) \
    A(baseXueliang, BaseXueliang) \
    A(baseGongji, BaseGongji) \
    A(baseFangyu, BaseFangyu) \
    A(baseSudu, BaseSudu) \
    A(skills, Skills) \
    A(level, Level) \
    A(useHeadpic, UseHeadpic) \
    A(headpic, Headpic) \
    A(curXueliang, CurXueliang) \
    A(curGongji, CurGongji) \
    A(curFangyu, CurFangyu) \
    A(curSudu, CurSudu) \
    A(kapaiType, KapaiType)
// clang-format on

namespace gamevo {

class BattlekapaiVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::BattlekapaiS2C, GAMEVO_BATTLEKAPAIVO)
};

}  // namespace gamevo
