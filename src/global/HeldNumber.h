// Whole numbers from the reals of the wire (times in milliseconds, counts,
// ids), held to the range of the type that takes them: a cast of a real out
// of that range is undefined, and a server may send any number.
#pragma once

#include <cstdint>

namespace global {

// Truncated toward zero and held to the signed 64-bit range; 0 for not-a-number.
std::int64_t heldInt64(double value);
// Truncated toward zero and held to the signed 32-bit range; 0 for not-a-number.
std::int32_t heldInt32(double value);
// A time in milliseconds held to the calendar's range (within 8.64e15 ms of
// the epoch, about 275,000 years), truncated; 0 for not-a-number.
std::int64_t heldTimeMs(double ms);

}  // namespace global
