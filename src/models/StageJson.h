// The guarded reading of the id lists that stage records carry as JSON text
// (the fortune ids, the collection rows a fight dropped): outside input, so
// anything but a JSON list reads as an empty list and entries that are not
// numbers are left out.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace models {

// The list's numbers cut toward zero, in list order; entries that are not
// numbers or lie outside 32-bit integers are skipped. Empty when the text is
// not a JSON list.
std::vector<std::int32_t> stageJsonIds(std::string_view text);

}  // namespace models
