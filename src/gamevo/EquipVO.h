// Value object of one element of the list `equips`, merged by `id`: one piece with its wearer, its re-roll
// bonuses in force and the changes the last re-roll proposes.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/EquipMessages.h"

// clang-format off
#define GAMEVO_EQUIPVO(A) \
    A(id, Id) \
    A(xid, Xid) \
    A(level, Level) \
    A(cardId, CardId) \
    A(modifyType, ModifyType) \
    A(atkXilian, AtkXilian) \
    A(hpXilian, HpXilian) \
    A(defXilian, DefXilian) \
    A(speedXilian, SpeedXilian) \
    A(atkXilianUp, AtkXilianUp) \
    A(hpXilianUp, HpXilianUp) \
    A(defXilianUp, DefXilianUp) \
    A(speedXilianUp, SpeedXilianUp) \
    A(xilianState, XilianState)
// clang-format on

namespace gamevo {

class EquipVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::EquipS2C, GAMEVO_EQUIPVO)
};

}  // namespace gamevo
