// Value object of one element of the list `banghuichats`, merged by `id`: one guild chat line; `chat_info` is
// a JSON object.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/GuildChatMessages.h"

// clang-format off
#define GAMEVO_BANGHUICHATVO(A) \
    A(chatInfo, ChatInfo) \
    A(modifyType, ModifyType) \
    A(id, Id)
// clang-format on

namespace gamevo {

class BanghuichatVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::BanghuichatS2C, GAMEVO_BANGHUICHATVO)
};

}  // namespace gamevo
