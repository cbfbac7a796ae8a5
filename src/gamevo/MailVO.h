// Value object of one element of the list `mails`, merged by `id`: one mail.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/MailMessages.h"

// clang-format off
#define GAMEVO_MAILVO(A) \
    A(type, Type) \
    A(title, Title) \
    A(cotent, Cotent) \
    A(rewards, Rewards) \
    A(sender, Sender) \
    A(senderUid, SenderUid) \
    A(sendTime, SendTime) \
    A(id, Id) \
    A(modifyType, ModifyType)
// clang-format on

namespace gamevo {

class MailVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::MailS2C, GAMEVO_MAILVO)
};

}  // namespace gamevo
