// Value object of one element of the list `skills`, merged by `id`: one skill and the card slot that wears
// it.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/SkillMessages.h"

// clang-format off
#define GAMEVO_SKILLVO(A) \
    A(id, Id) \
    A(xid, Xid) \
    A(level, Level) \
    A(cardId, CardId) \
    A(modifyType, ModifyType) \
    A(posId, PosId) \
    A(exp, Exp)
// clang-format on

namespace gamevo {

class SkillVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::SkillS2C, GAMEVO_SKILLVO)
};

}  // namespace gamevo
