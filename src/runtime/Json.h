// JSON as the game reads and writes it: objects keep their insertion order
// ("the first key"), output is compact, integral numbers carry no fraction,
// and reading never throws through the caller.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace rt {

using Json = nlohmann::ordered_json;

struct JsonParseResult {
    std::optional<Json> value;
    std::string error;  // empty on success
    explicit operator bool() const { return value.has_value(); }
};

// Parses a whole text. Malformed text, invalid UTF-8, trailing garbage or
// nesting deeper than kMaxJsonDepth give an error text, never an exception.
inline constexpr int kMaxJsonDepth = 256;
JsonParseResult parseJson(std::string_view text);

// Compact text without spaces, e.g. {"12":"1","57":"2"}; invalid UTF-8 in
// strings is replaced rather than thrown. Never throws.
std::string dumpJson(const Json& value);

// A JSON number for a double: an integer when the value is integral and
// fits 64 bits (so 1.0 is written 1 and a 64-bit id held as a double is
// written as an integral number), else the double itself (NaN and the
// infinities become null, as JSON has no text for them).
Json jsonNumber(double value);

// The number a value reads as loosely: a number, or a text holding one
// number (blanks around it allowed); nothing otherwise, the empty text
// included.
std::optional<double> looseNumber(const Json& value);

// 1 and "1" both equal 1; a value that does not read as a number equals nothing.
bool looseEquals(const Json& value, double number);

}  // namespace rt
