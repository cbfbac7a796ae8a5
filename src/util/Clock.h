// Milliseconds since the live runtime started, held in 64 bits for the frame
// services' own measurements (rt::getTimer gives the 32-bit reading), and the
// slice clock that bounds work done inside one frame.
#pragma once

#include <cstdint>
#include <functional>

namespace util {

// 0 when no runtime is live.
std::int64_t clockMs();

// Milliseconds on the machine's monotonic clock. It moves while a frame runs,
// whatever the frame clock does (a virtual frame clock stands still inside a
// frame), so a budget of work per frame measured on it always runs out.
std::int64_t sliceClockMs();
// Puts a stand-in in place of the machine's clock (tests drive it by hand); an
// empty function brings the machine's clock back.
void setSliceClock(std::function<std::int64_t()> clock);

}  // namespace util
