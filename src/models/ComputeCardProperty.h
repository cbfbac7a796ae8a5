// The 32-bit arithmetic of the card stat formula and of the equipment views:
// sums and products wrap at 32 bits without undefined behaviour; costs and
// prices are held to the 32-bit range instead. The formula
// itself is CardModel::ComputeCardProperty.
#pragma once

#include <cstdint>

namespace models::stat_math {

// a + b, wrapped to 32 bits.
std::int32_t add(std::int32_t a, std::int32_t b);
// a x b, wrapped to 32 bits.
std::int32_t mul(std::int32_t a, std::int32_t b);
// A real truncated toward zero, then wrapped to 32 bits; 0 for a value that
// is not finite.
std::int32_t truncate(double value);
// The value held to the 32-bit range (costs, prices and totals).
std::int32_t hold(std::int64_t value);
// A real truncated toward zero and held to the 32-bit range; 0 for a value
// that is not finite.
std::int32_t holdTruncate(double value);
// base + growth x (level - 1), wrapped.
std::int32_t atLevel(std::int32_t base, std::int32_t growth, std::int32_t level);

}  // namespace models::stat_math
