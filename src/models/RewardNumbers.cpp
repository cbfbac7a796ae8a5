/*
 * Reads integers out of loosely written reward texts and cuts comma lists into pieces, without
 * reporting why a text was refused.
 */
#include "models/RewardNumbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace models::reward {

std::optional<std::int32_t> readInt(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // strtod needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    const double cut = std::trunc(value);
    // The range is tested before the cast because converting an out-of-range double is undefined.
    // "12.9" gives 12, "-3.7" gives -3, and "2147483648" gives nothing.
    if (cut > std::numeric_limits<std::int32_t>::max() || cut < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return static_cast<std::int32_t>(cut);
}

std::vector<std::string> splitComma(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // Empty pieces are kept so that positions still match a parallel list: "5,,7" gives "5",
        // "", "7".
        pieces.emplace_back(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return pieces;
}

}  // namespace models::reward
