// Value object of one element of the list `maoxians`, merged by `tag`: the player's state in one middle
// stage.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/MaoxianMessages.h"

// clang-format off
#define GAMEVO_MAOXIANVO(A) \
    A(tag, Tag) \
    A(flag, Flag) \
    A(currentGuanka, CurrentGuanka) \
    A(currentAccount, CurrentAccount) \
    A(jiangliType, JiangliType) \
    A(boxType, BoxType) \
    A(itemXid, ItemXid)
// clang-format on

namespace gamevo {

class MaoxianVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "tag";
    GAMEVO_ATTRIBUTES(msg::MaoxianS2C, GAMEVO_MAOXIANVO)
};

}  // namespace gamevo
