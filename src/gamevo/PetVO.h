// Value object of one element of the list `pets`, merged by `id`: one mount and its stable slot.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/SkillMessages.h"

// clang-format off
#define GAMEVO_PETVO(A) \
    A(xid, Xid) \
    A(id, Id) \
    A(posId, PosId) \
    A(level, Level) \
    A(rate, Rate) \
    A(modifyType, ModifyType)
// clang-format on

namespace gamevo {

class PetVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::PetS2C, GAMEVO_PETVO)
};

}  // namespace gamevo
