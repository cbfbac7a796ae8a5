// Value object of one element of the list `cards`, merged by `id`: one card; `modifyType` -1 marks a deleted
// card. The equipment and skill slots are the client's own (the card model
// fills them): -1 while empty.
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
    GAMEVO_CLIENT(A, wuqiId, WuqiId, std::int32_t, -1) \
    GAMEVO_CLIENT(A, yishanId, YishanId, std::int32_t, -1) \
    GAMEVO_CLIENT(A, shoushiId, ShoushiId, std::int32_t, -1) \
    A(wuxing, Wuxing) \
    GAMEVO_CLIENT(A, skillId1, SkillId1, std::int32_t, -1) \
    GAMEVO_CLIENT(A, skillId2, SkillId2, std::int32_t, -1) \
    GAMEVO_CLIENT(A, skillId3, SkillId3, std::int32_t, -1) \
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
