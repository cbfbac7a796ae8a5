// The whole JSON value type (nlohmann's ordered_json) and the parser, for the
// sources that read, build or parse values; runtime/Json.h names the type
// and its helpers only.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "runtime/Json.h"

namespace rt {

struct JsonParseResult {
    std::optional<Json> value;
    std::string error;  // empty on success
    explicit operator bool() const { return value.has_value(); }
};

// Parses a whole text. Malformed text, invalid UTF-8, trailing garbage or
// nesting deeper than kMaxJsonDepth give an error text, never an exception.
inline constexpr int kMaxJsonDepth = 256;
JsonParseResult parseJson(std::string_view text);

}  // namespace rt
