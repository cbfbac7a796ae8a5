// The one reader of a line-up text `kapais` (arena opponents, plunder
// targets, ranking and mine entries): a JSON object of line-up position to
// card or monster id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace models {

// The most portraits a line-up row shows.
inline constexpr std::size_t ShowCardMaxNum = 5;

// The ids held by positions "1" to "15" of the object, in ascending position
// order, at most `max`. A value counts when it is a whole number in the
// 32-bit range (a text holding one included); any other value, a position
// outside 1 to 15 and a text that is no JSON object add nothing. Never throws.
std::vector<std::int32_t> readKapais(std::string_view text, std::size_t max = ShowCardMaxNum);

}  // namespace models
