/*
 * Converts reals to integers by testing for not-a-number and both bounds first, so the final cast
 * is within range. Infinities end at the bounds.
 */
#include "global/HeldNumber.h"

#include <cmath>
#include <limits>

namespace global {

std::int64_t heldInt64(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is the first real above the range; -2^63 is inside it.
    constexpr double top = 9223372036854775808.0;
    // The largest 64-bit integer has no exact double, so the test uses 2^63 with >=.
    if (value >= top) return std::numeric_limits<std::int64_t>::max();
    if (value <= -top) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::int32_t heldInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int64_t heldTimeMs(double ms) {
    // Small enough for 64 bits, so casting the limit itself is exact.
    constexpr double limit = 8.64e15;
    if (std::isnan(ms)) return 0;
    if (ms >= limit) return static_cast<std::int64_t>(limit);
    if (ms <= -limit) return -static_cast<std::int64_t>(limit);
    return static_cast<std::int64_t>(ms);
}

}  // namespace global
