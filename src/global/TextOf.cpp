#include "global/TextOf.h"

#include <charconv>
#include <cmath>

namespace global {

std::string textOf(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also -0
    char buf[64];
    // Whole numbers below 1e21 print without a fraction or exponent, others
    // in the shortest form that reads back the same value.
    auto fmt = (std::trunc(value) == value && std::fabs(value) < 1e21) ? std::chars_format::fixed
                                                                       : std::chars_format::general;
    auto res = std::to_chars(buf, buf + sizeof buf, value, fmt);
    return std::string(buf, res.ptr);
}

std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& args) {
    std::string out(text);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        std::string next;
        std::size_t from = 0;
        for (std::size_t at = out.find(placeholder); at != std::string::npos;
             at = out.find(placeholder, from)) {
            next.append(out, from, at - from);
            next += args[i];
            from = at + placeholder.size();
        }
        if (from == 0) continue;  // no occurrence
        next.append(out, from, std::string::npos);
        out = std::move(next);
    }
    return out;
}

}  // namespace global
