// Value object of one element of the list `lueduopersions`, replaced whole, keyed by `uid`: one plunder
// target.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/LeitaiMessages.h"

// clang-format off
#define GAMEVO_LUEDUOPERSIONVO(A) \
    A(uid, Uid) \
    A(userName, UserName) \
    A(userLevel, UserLevel) \
    A(userRank, UserRank) \
    A(kapais, Kapais) \
    A(proReward, ProReward) \
    A(personType, PersonType)
// clang-format on

namespace gamevo {

class LueduopersionVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "uid";
    GAMEVO_ATTRIBUTES(msg::LueduopersionS2C, GAMEVO_LUEDUOPERSIONVO)
};

}  // namespace gamevo
