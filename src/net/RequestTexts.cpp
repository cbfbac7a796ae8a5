/*
 * Turns ids, slots and typed codes into the exact texts that requests carry. The JSON builders
 * fill an array or object and dump it, so an empty list still gives an empty array or object. Ids
 * held as reals go through rt::jsonNumber, both as member names and as values, so that they are
 * written the same way. All functions are stateless and can be called in any order.
 */
#include "net/RequestTexts.h"

#include <charconv>
#include <cmath>

#include "runtime/JsonValue.h"

namespace net::request_texts {

namespace {

// The decimal text of a whole id held as a real.
std::string decimal(double id) {
    return rt::dumpJson(rt::jsonNumber(id));
}

// A fixed set of ASCII blanks, independent of the locale; bytes of multi-byte characters do not
// match.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // The result points into the caller's text, so it must be copied before that text goes away.
    return text;
}

}  // namespace

std::string numberArray(const std::vector<double>& numbers) {
    rt::Json array = rt::Json::array();
    for (double n : numbers) array.push_back(rt::jsonNumber(n));
    return rt::dumpJson(array);
}

std::string numberArray(const std::vector<std::int32_t>& numbers) {
    rt::Json array = rt::Json::array();
    for (std::int32_t n : numbers) array.push_back(n);
    return rt::dumpJson(array);
}

std::string lineupText(const std::vector<std::pair<double, std::int32_t>>& cardSlots) {
    rt::Json object = rt::Json::object();
    // A card listed twice keeps only its last slot, since the second assignment replaces the
    // member.
    for (const auto& [cardId, slot] : cardSlots) object[decimal(cardId)] = std::to_string(slot);
    return rt::dumpJson(object);
}

std::string skillSlotsText(const std::vector<std::pair<std::int32_t, std::int32_t>>& skillSlots) {
    rt::Json object = rt::Json::object();
    for (const auto& [skillId, slot] : skillSlots) object[std::to_string(skillId)] = std::to_string(slot);
    return rt::dumpJson(object);
}

std::string petPlacementText(std::int32_t petId, std::int32_t stableSlotId) {
    rt::Json object = rt::Json::object();
    object[std::to_string(petId)] = std::to_string(stableSlotId);
    return rt::dumpJson(object);
}

std::string elementCardsText(const std::vector<std::pair<std::int32_t, double>>& elementCards) {
    rt::Json object = rt::Json::object();
    for (const auto& [element, cardId] : elementCards)
        object[std::to_string(element)] = rt::jsonNumber(cardId);
    return rt::dumpJson(object);
}

std::int32_t idNumber(const std::optional<std::string>& text) {
    if (!text) return 0;
    const std::string& s = *text;
    const std::size_t begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return 0;
    const std::size_t end = s.find_last_not_of(" \t\r\n") + 1;
    double number = 0;
    const auto [ptr, ec] = std::from_chars(s.data() + begin, s.data() + end, number);
    // The whole trimmed text must be a number: "12a" gives 0, and so does "inf", which from_chars
    // accepts. "1e3" is read as 1000.
    if (ec != std::errc{} || ptr != s.data() + end || !std::isfinite(number)) return 0;
    // A number beyond 32 bits wraps around rather than saturating.
    const double wrapped = std::fmod(std::trunc(number), 4294967296.0);
    // The remainder fits 64 bits, and the unsigned step folds it modulo 2^32: "4294967297" gives
    // 1, "3000000000" gives -1294967296 and "-1.5" gives -1. Casting the real straight to 32 bits
    // would be undefined for values out of range.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped)));
}

std::string giftCodeNormalForm(std::string_view typed) {
    std::string code;
    // " AB-12-Cd " becomes "ab12cd". Only A to Z are lowered; other characters, blanks inside the
    // code included, stay as typed.
    for (char c : trimmed(typed)) {
        if (c == '-') continue;
        code.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return code;
}

std::string inviteCodeNormalForm(std::string_view typed) {
    // Case and hyphens are kept, unlike in a gift code.
    return std::string(trimmed(typed));
}

}  // namespace net::request_texts
