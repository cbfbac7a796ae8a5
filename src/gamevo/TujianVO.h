// Value object of one element of the list `tujians`, merged by `xid`: a codex entry whose reward was claimed.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/CardMessages.h"

// clang-format off
#define GAMEVO_TUJIANVO(A) \
    A(xid, Xid) \
    A(status, Status)
// clang-format on

namespace gamevo {

class TujianVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "xid";
    GAMEVO_ATTRIBUTES(msg::TujianS2C, GAMEVO_TUJIANVO)
};

}  // namespace gamevo
