// The values a value-object attribute can hold, as one type for the change
// signal and the text form: a 32-bit integer, a 64-bit real or a text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace gamevo {

// A text attribute: no value until a part carries the field; an empty text
// that arrived is a value.
using Text = std::optional<std::string>;

using AttrValue = std::variant<std::int32_t, double, Text>;

// The text form of a value: an integer in decimal; a real as the shortest text
// that reads back to it ("NaN", "Infinity" and "-Infinity" for the others, a
// whole number without a fraction); a text as it stands, or "null".
std::string attrText(const AttrValue& value);

}  // namespace gamevo
