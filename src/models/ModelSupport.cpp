/*
 * Fills fresh JudgeResult values and reads the server clock behind null and NaN guards.
 */
#include "models/ModelSupport.h"

#include <cmath>
#include <utility>

#include "net/TimerModel.h"

namespace models {

JudgeResult pass() {
    JudgeResult result;
    result.success = true;
    return result;
}

JudgeResult refuse(std::int32_t code, std::optional<std::string> desc) {
    JudgeResult result;
    result.code = code;
    result.desc = std::move(desc);
    return result;
}

double serverNow() {
    const net::TimerModel* clock = net::TimerModel::instance;
    // NaN would make every ordered comparison with the time false, so it becomes 0.
    if (!clock || std::isnan(clock->serverTime())) return 0;
    return clock->serverTime();
}

}  // namespace models
