/*
 * Turns doubles from battle records into integers and amounts without an undefined cast, by
 * testing for not-a-number and range before converting.
 */
#include "battle/BattleNumber.h"

#include <cmath>
#include <limits>

namespace battle {

// For example, -2.7 gives -2 and 3000000000 gives 2147483647.
std::int32_t toInt32(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (value <= lo) return std::numeric_limits<std::int32_t>::min();
    if (value >= hi) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(value));
}

std::int32_t lowBits32(double id) {
    if (!std::isfinite(id)) return 0;
    // Ids beyond 2^63 keep no meaningful low bits in a double: held at the edge.
    constexpr double edge = 9223372036854775807.0;
    std::int64_t whole = 0;
    // The edge literal rounds to 2^63, one more than an int64 can hold, so equality must take the
    // clamped branch too.
    if (id >= edge)
        whole = std::numeric_limits<std::int64_t>::max();
    else if (id <= -edge)
        whole = std::numeric_limits<std::int64_t>::min();
    else
        whole = static_cast<std::int64_t>(std::trunc(id));
    // Masking as unsigned keeps the two's complement bits: 4294967301 (2^32 + 5) gives 5, and -1
    // gives -1.
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole) & 0xffffffffu);
    return static_cast<std::int32_t>(low);
}

double amountOf(double value) {
    // Infinities pass through unchanged.
    return std::isnan(value) ? 0.0 : value;
}

}  // namespace battle
