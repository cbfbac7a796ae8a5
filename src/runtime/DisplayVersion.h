// One count of changes to anything the display tree draws. The renderer
// skips a frame in which the count did not move, and an object's raster
// cache stays valid while the number it took at its last change holds.
#pragma once

#include <cstdint>

namespace rt {

namespace detail {
inline std::uint64_t displayChanges = 0;
}  // namespace detail

// Records a change to something drawn; returns the new count (never 0).
inline std::uint64_t markDisplayChanged() {
    return ++detail::displayChanges;
}

inline std::uint64_t displayChangeCount() {
    return detail::displayChanges;
}

}  // namespace rt
