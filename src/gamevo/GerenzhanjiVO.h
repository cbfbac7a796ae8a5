// Value object of one element of the list `gerenzhanjis`, replaced whole, keyed by `uid`: one member's
// personal war record.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/GuildWarMessages.h"

// clang-format off
#define GAMEVO_GERENZHANJIVO(A) \
    A(uid, Uid) \
    A(uname, Uname) \
    A(killNum, KillNum) \
    A(totalDemage, TotalDemage) \
    A(lingjiangStatus, LingjiangStatus)
// clang-format on

namespace gamevo {

class GerenzhanjiVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "uid";
    GAMEVO_ATTRIBUTES(msg::GerenzhanjiS2C, GAMEVO_GERENZHANJIVO)
};

}  // namespace gamevo
