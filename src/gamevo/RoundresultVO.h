// Value object of one element of the list `roundresults`, replaced whole, keyed by `id`: one duel with its
// tick texts.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/BattleMessages.h"

// clang-format off
#define GAMEVO_ROUNDRESULTVO(A) \
    A(id, Id) \
    A(card1Id, Card1Id) \
    A(card2Id, Card2Id) \
    A(card1CurXueliang, Card1CurXueliang) \
    A(card2CurXueling, Card2CurXueling) \
    A(card1Fire, Card1Fire) \
    A(card2Fire, Card2Fire) \
    A(winId, WinId) \
    A(debug, Debug)
// clang-format on

namespace gamevo {

class RoundresultVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::RoundresultS2C, GAMEVO_ROUNDRESULTVO)
};

}  // namespace gamevo
