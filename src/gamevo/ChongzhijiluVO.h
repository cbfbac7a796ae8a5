// Value object of one element of the list `chongzhijilus`, replaced whole, keyed by `id`: one recharge that
// filled a red packet.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/GuildChatMessages.h"

// clang-format off
#define GAMEVO_CHONGZHIJILUVO(A) \
    A(id, Id) \
    A(userChongzhi, UserChongzhi) \
    A(chonghziCash, ChonghziCash)
// clang-format on

namespace gamevo {

class ChongzhijiluVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::ChongzhijiluS2C, GAMEVO_CHONGZHIJILUVO)
};

}  // namespace gamevo
