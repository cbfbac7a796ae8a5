// Value object of one element of the list `tongzhis`, replaced whole, keyed by `id`: one server notice.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/TaskMessages.h"

// clang-format off
#define GAMEVO_TONGZHIVO(A) \
    A(id, Id) \
    A(xid, Xid) \
    A(args, Args) \
    A(specialDesc, SpecialDesc)
// clang-format on

namespace gamevo {

class TongzhiVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::TongzhiS2C, GAMEVO_TONGZHIVO)
};

}  // namespace gamevo
