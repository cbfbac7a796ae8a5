// JSON as the game reads and writes it: objects keep their insertion order
// ("the first key"), output is compact, integral numbers carry no fraction,
// and reading never throws through the caller.
//
// This header names the value type only, so that a header can pass values
// around without the JSON library; a source that reads, builds or parses
// values includes runtime/JsonValue.h.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace rt {

using Json = nlohmann::ordered_json;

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
