/*
 * Turns JSON column texts into plain lists and numbers. Each reader parses its text anew, checks
 * that the outer shape is the array or object it expects, and converts the entries one by one. A
 * wrong shape gives an empty result, while a wrong entry becomes 0 or an empty text.
 */
#include "xmldata/JsonText.h"

#include <algorithm>

#include "runtime/JsonValue.h"
#include "xmldata/FieldValue.h"

namespace xmldata {

namespace {

using rt::Json;

// Parsing never throws: a malformed text, or one nested deeper than the
// runtime allows, reads as null, which is neither an array nor an object.
Json parse(std::string_view text) {
    rt::JsonParseResult result = rt::parseJson(text);
    return result ? std::move(*result.value) : Json();
}

// The text "7.9" gives 7; null, booleans and nested values give 0.
int toInt(const Json& value) {
    if (value.is_number()) return toInt32(value.get<double>());
    if (value.is_string()) return intField(value.get_ref<const std::string&>());
    return 0;
}

}  // namespace

std::optional<std::vector<int>> jsonIntArray(std::string_view text) {
    Json json = parse(text);
    if (!json.is_array()) return std::nullopt;
    std::vector<int> out;
    out.reserve(json.size());
    // Entries that are no number keep their place, so lists matched by index stay aligned:
    // [5,"7",null] gives 5, 7, 0.
    for (const auto& entry : json) out.push_back(toInt(entry));
    return out;
}

// A malformed text and an empty array look the same here; jsonIntArray tells them apart.
std::vector<int> jsonIntList(std::string_view text) {
    return jsonIntArray(text).value_or(std::vector<int>{});
}

std::vector<std::string> jsonTextList(std::string_view text) {
    Json json = parse(text);
    std::vector<std::string> out;
    if (!json.is_array()) return out;
    out.reserve(json.size());
    for (const auto& entry : json)
        out.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
    return out;
}

std::vector<IdCount> jsonIdCounts(std::string_view text) {
    Json json = parse(text);
    std::vector<IdCount> out;
    if (!json.is_object()) return out;
    // A name that is no number becomes id 0, and names such as "1" and "01" give two entries with
    // the same id.
    for (const auto& [name, value] : json.items()) out.push_back({intField(name), toInt(value)});
    return out;
}

std::optional<int> jsonIntMember(std::string_view text, std::string_view name) {
    Json json = parse(text);
    if (!json.is_object()) return std::nullopt;
    auto it = json.find(std::string(name));
    // A member that is there but null gives 0, not nothing.
    if (it == json.end()) return std::nullopt;
    return toInt(*it);
}

std::vector<IdCount> pairLists(const std::vector<int>& ids, const std::vector<int>& counts) {
    std::vector<IdCount> out;
    // Three ids with two counts give two pairs; the third id is dropped.
    std::size_t n = std::min(ids.size(), counts.size());
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back({ids[i], counts[i]});
    return out;
}

}  // namespace xmldata
