// Value object of the single part `usertree`, filled in place by every reply that carries it: the money tree.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/MaidMessages.h"

// clang-format off
#define GAMEVO_USERTREEVO(A) \
    A(treeTime, TreeTime) \
    A(usableTreeCount, UsableTreeCount) \
    A(vipTreeTime, VipTreeTime)
// clang-format on

namespace gamevo {

class UsertreeVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::UsertreeS2C, GAMEVO_USERTREEVO)
};

}  // namespace gamevo
