// Reading the JSON texts that table columns hold (id lists, count objects,
// effect objects) the way every reader of those columns takes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xmldata {

// One member of a JSON object of counts keyed by decimal ids, {"1001":2}.
struct IdCount {
    int id = 0;
    int count = 0;
    bool operator==(const IdCount&) const = default;
};

// The entries of a JSON array as 32-bit integers: a number cut toward zero,
// a text read as its number, anything else 0. Nothing when the text is not
// a well-formed JSON array.
std::optional<std::vector<int>> jsonIntArray(std::string_view text);

// As jsonIntArray, with a text that is not a JSON array read as an empty list.
std::vector<int> jsonIntList(std::string_view text);

// The entries of a JSON array as texts: a JSON text as it stands, anything
// else empty. An empty list when the text is not a JSON array.
std::vector<std::string> jsonTextList(std::string_view text);

// The members of a JSON object in document order, names and values read as
// 32-bit integers like array entries. An empty list when the text is not a
// JSON object.
std::vector<IdCount> jsonIdCounts(std::string_view text);

// The value of a named member of a JSON object read as a 32-bit integer;
// nothing when the text is not an object or lacks the member.
std::optional<int> jsonIntMember(std::string_view text, std::string_view name);

// Entry i of the first list with entry i of the second, as far as both reach.
std::vector<IdCount> pairLists(const std::vector<int>& ids, const std::vector<int>& counts);

}  // namespace xmldata
