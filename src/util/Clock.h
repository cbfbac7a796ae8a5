// Milliseconds since the live runtime started, held in 64 bits for the frame
// services' own measurements (rt::getTimer gives the 32-bit reading).
#pragma once

#include <cstdint>

namespace util {

// 0 when no runtime is live.
std::int64_t clockMs();

}  // namespace util
