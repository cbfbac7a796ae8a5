// Value object of one element of the list `hongbaos`, replaced whole, keyed by `id`: one red packet of the
// player's guild.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/GuildChatMessages.h"

// clang-format off
#define GAMEVO_HONGBAOVO(A) \
    A(id, Id) \
    A(userName, UserName) \
    A(leftCount, LeftCount) \
    A(chongzhiCash, ChongzhiCash)
// clang-format on

namespace gamevo {

class HongbaoVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::HongbaoS2C, GAMEVO_HONGBAOVO)
};

}  // namespace gamevo
