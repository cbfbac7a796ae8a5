// Value object of one element of the list `copys`, merged by `xid`: one stage's progress and its latest
// drops.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/CopyMessages.h"

// clang-format off
#define GAMEVO_COPYVO(A) \
    A(xid, Xid) \
    A(count, Count) \
    A(status, Status) \
    A(modifyType, ModifyType) \
    A(dropCard, DropCard) \
    A(dropItem, DropItem) \
    A(dropCash, DropCash) \
    A(dropCollectItems, DropCollectItems)
// clang-format on

namespace gamevo {

class CopyVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "xid";
    GAMEVO_ATTRIBUTES(msg::CopyS2C, GAMEVO_COPYVO)
};

}  // namespace gamevo
