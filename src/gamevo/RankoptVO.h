// Value object of the single part `rankopt`, filled in place by every reply that carries it: the user ids
// worshipped and despised today on each board, as JSON arrays.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/RankMessages.h"

// clang-format off
#define GAMEVO_RANKOPTVO(A) \
    A(levelChongbai, LevelChongbai) \
    A(leitaiChongbai, LeitaiChongbai) \
    A(tuhaoChongbai, TuhaoChongbai) \
    A(lianshenChongbai, LianshenChongbai) \
    A(tuhaoBishi, TuhaoBishi) \
    A(isHide, IsHide)
// clang-format on

namespace gamevo {

class RankoptVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::RankoptS2C, GAMEVO_RANKOPTVO)
};

}  // namespace gamevo
