#include "gamevo/AttrValue.h"

#include <charconv>
#include <cmath>

namespace gamevo {

namespace {

std::string realText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";
    char buf[64];
    // Whole numbers below 1e21 read in full, as the game prints its ids and times.
    const bool whole = std::trunc(v) == v && std::fabs(v) < 1e21;
    const auto result = whole ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0)
                              : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, result.ptr);
}

}  // namespace

std::string attrText(const AttrValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) return realText(*d);
    const Text& text = std::get<Text>(value);
    return text ? *text : "null";
}

}  // namespace gamevo
