// How reward fields read as integers: a decimal number (blanks around it
// allowed, a fraction cut off toward zero); anything else reads as nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace models::reward {

std::optional<std::int32_t> readInt(std::string_view text);
// The text split at every ","; an empty text gives one empty piece.
std::vector<std::string> splitComma(std::string_view text);

}  // namespace models::reward
