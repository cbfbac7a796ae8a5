// Value object of one element of the list `friends`, merged by `uid`: one friend.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/FriendMessages.h"

// clang-format off
#define GAMEVO_FRIENDVO(A) \
    A(uid, Uid) \
    A(userName, UserName) \
    A(userLevel, UserLevel) \
    A(modifyType, ModifyType) \
    A(userRank, UserRank) \
    A(kapais, Kapais)
// clang-format on

namespace gamevo {

class FriendVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "uid";
    GAMEVO_ATTRIBUTES(msg::FriendS2C, GAMEVO_FRIENDVO)
};

}  // namespace gamevo
