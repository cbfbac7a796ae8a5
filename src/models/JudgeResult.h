// The answer of a client-side check before a request is sent: success, or a
// refusal with a code that names what is missing and the language key of why.
#pragma once

#include <any>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace models {

struct JudgeResult {
    static constexpr std::int32_t CD_CashNotEnough = -1000;
    static constexpr std::int32_t CD_UserLevelNotEnough = -2000;
    static constexpr std::int32_t CD_UserMoneyNotEnough = -3000;
    static constexpr std::int32_t CD_HasCardsToMuch = -4000;
    static constexpr std::int32_t CD_CailiaoNotEnough = -5000;
    static constexpr std::int32_t CD_IsOnUsing = -6000;
    static constexpr std::int32_t CD_HasOverLimit = -7000;
    static constexpr std::int32_t CD_HasntItem = -8000;
    static constexpr std::int32_t CD_CoolDown = -9000;
    static constexpr std::int32_t CD_NotBegin = -10000;
    static constexpr std::int32_t CD_AreadyEnd = -11000;
    static constexpr std::int32_t CD_AreadyLingqu = -12000;
    static constexpr std::int32_t CD_TiliNotEnough = -13000;
    static constexpr std::int32_t CD_Time_Nonarrival = -14000;
    static constexpr std::int32_t CD_Time_Out = -15000;
    static constexpr std::int32_t CD_BossDie = -16000;
    static constexpr std::int32_t CD_OutOfRange = -17000;
    static constexpr std::int32_t CD_HasThingToDo = -18000;
    static constexpr std::int32_t CD_QiyuanshiNotEnough = -19000;
    static constexpr std::int32_t CD_OtherHanlder = 1000;
    // The record the check needs is missing or marked deleted.
    static constexpr std::int32_t ERROR_DATA = std::numeric_limits<std::int32_t>::min();

    bool success = false;
    // The kind of refusal; 0 when it has none of its own.
    std::int32_t code = 0;
    // The language key of the reason.
    std::optional<std::string> desc;
    // An extra value for the caller: a level needed, a cost, a text argument.
    std::any data;
};

}  // namespace models
