// Value object of one element of the list `cards`, merged by `id`: one card; `modifyType` -1 marks a deleted
// card.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/CardMessages.h"

// clang-format off
#define GAMEVO_CARDVO(A) \
    A(xid, Xid) \
    A(level, Level) \
    A(exp, Exp) \
    A(id, Id) \
    A(modifyType, ModifyType) \
    A(wuxing, Wuxing) \
    A(useHeadpic, UseHeadpic) \
    A(headpic, Headpic)
// clang-format on

namespace gamevo {

class CardVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::CardS2C, GAMEVO_CARDVO)
};

}  // namespace gamevo
