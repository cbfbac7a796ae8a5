// Value object of one element of the list `lingqujilus`, replaced whole, keyed by `id`: one claim from a red
// packet.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/GuildChatMessages.h"

// clang-format off
#define GAMEVO_LINGQUJILUVO(A) \
    A(id, Id) \
    A(lingquName, LingquName) \
    A(lingquCount, LingquCount) \
    A(chongzhiName, ChongzhiName)
// clang-format on

namespace gamevo {

class LingqujiluVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::LingqujiluS2C, GAMEVO_LINGQUJILUVO)
};

}  // namespace gamevo
