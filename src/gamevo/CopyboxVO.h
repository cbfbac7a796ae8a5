// Value object of one element of the list `copyboxs`, merged by `id`: one stage chest.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/CopyMessages.h"

// clang-format off
#define GAMEVO_COPYBOXVO(A) \
    A(id, Id) \
    A(modifyType, ModifyType)
// clang-format on

namespace gamevo {

class CopyboxVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::CopyboxS2C, GAMEVO_COPYBOXVO)
};

}  // namespace gamevo
