// Value object of one element of the list `huodongswitchs`, replaced whole, keyed by `id`: one event switch
// with its time window.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/HuodongMessages.h"

// clang-format off
#define GAMEVO_HUODONGSWITCHVO(A) \
    A(startTime, StartTime) \
    A(endTime, EndTime) \
    A(huodongFlag, HuodongFlag) \
    A(id, Id)
// clang-format on

namespace gamevo {

class HuodongswitchVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "id";
    GAMEVO_ATTRIBUTES(msg::HuodongswitchS2C, GAMEVO_HUODONGSWITCHVO)
};

}  // namespace gamevo
