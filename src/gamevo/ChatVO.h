// Value object of one element of the list `chats`, merged by `id`: one world chat line.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/FriendMessages.h"

// clang-format off
#define GAMEVO_CHATVO(A) \
    A(chatInfo, ChatInfo) \
    A(modifyType, ModifyType) \
    A(id, Id)
// clang-format on

namespace gamevo {

class ChatVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::ChatS2C, GAMEVO_CHATVO)
};

}  // namespace gamevo
