/*
 * Parses and writes JSON, and converts between JSON values and doubles. parseJson() first scans
 * the nesting depth, then hands the text to the library and turns its exceptions into an error
 * text. looseEquals() builds on looseNumber(), which accepts numbers and numeric texts alike.
 */
#include "runtime/JsonValue.h"

#include <charconv>
#include <cmath>

namespace rt {

namespace {

// Depth of brackets outside strings; deep nesting would otherwise recurse
// in the writer and the destructor.
bool tooDeep(std::string_view text) {
    // Brackets are only counted, not matched; the parser reports mismatches. The 257th open level
    // is the first refused.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

JsonParseResult parseJson(std::string_view text) {
    JsonParseResult result;
    if (tooDeep(text)) {
        result.error = "nesting deeper than " + std::to_string(kMaxJsonDepth);
        return result;
    }
    try {
        // The value stays empty when the parser throws, which is how callers tell failure.
        result.value = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        result.error = e.what();
    }
    return result;
}

std::string dumpJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json jsonNumber(double value) {
    if (!std::isfinite(value)) return Json(value);
    // The upper bound is exclusive: 2^63 exists as a double but overflows int64. 3.0 becomes 3,
    // while 2.5 stays a double.
    if (std::trunc(value) == value && value >= -9223372036854775808.0 && value < 9223372036854775808.0)
        return Json(static_cast<std::int64_t>(value));
    return Json(value);
}

std::optional<double> looseNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return std::nullopt;
    std::size_t end = text.find_last_not_of(" \t\r\n") + 1;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    // from_chars takes no plus sign, so one is skipped: "+5" reads as 5, but "+-5" fails.
    if (*first == '+' && last - first > 1 && first[1] != '-') ++first;
    double number = 0;
    // from_chars reads decimal texts whatever the process's locale.
    auto [stop, ec] = std::from_chars(first, last, number, std::chars_format::general);
    // The whole text must be used up: "12px" is refused, as are "1e999" and "inf".
    if (ec != std::errc{} || stop != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool looseEquals(const Json& value, double number) {
    auto n = looseNumber(value);
    // The comparison is exact, with no tolerance.
    return n && *n == number;
}

}  // namespace rt
