/*
 * Turns numbers into plain decimal text and fills numbered placeholders. A double is printed in
 * scientific form, split into digits and exponent, and laid out again with the decimal point
 * moved; NaN, the infinities and zero leave before that.
 */
#include "global/TextOf.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace global {

std::string textOf(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also -0
    // The shortest digits that read back as the same number, then laid out
    // without an exponent: the game shows every number in plain notation.
    char buf[64];
    // 64 characters are ample: the longest shortest-form double takes 24.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    const std::string_view exp = sci.substr(e + 1);
    // from_chars accepts a minus sign but no plus, so a plus is stepped over.
    std::from_chars(exp.data() + (exp.front() == '+' ? 1 : 0), exp.data() + exp.size(), exponent);
    // The value is 0.<digits> times ten to the power of `point`.
    const long point = static_cast<long>(exponent) + 1;
    const auto count = static_cast<long>(digits.size());
    // 1234.5 has digits 12345 and point 4, so the point falls inside; 1500 has digits 15 and point
    // 4 and gains two zeros; 0.05 has digit 5 and point -1 and gets one zero after "0.".
    std::string out = negative ? "-" : "";
    if (point <= 0)
        out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    else if (point >= count)
        out += digits + std::string(static_cast<std::size_t>(point - count), '0');
    else
        out += digits.substr(0, static_cast<std::size_t>(point)) + "." +
               digits.substr(static_cast<std::size_t>(point));
    return out;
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
            // The search goes on behind the placeholder in the old text, so an argument "{0}" for
            // index 0 is not filled again and the loop ends.
            from = at + placeholder.size();
        }
        if (from == 0) continue;  // no occurrence
        next.append(out, from, std::string::npos);
        out = std::move(next);
    }
    return out;
}

}  // namespace global
