/*
 * The general path behind intField and realField, taken when a text is not in one of the plain
 * forms they read themselves. toNumber turns the text into a double, possibly not-a-number or
 * infinite, and toInt32 folds such a double into 32 bits.
 */
#include "xmldata/FieldValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace xmldata {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

double toNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return 0;

    bool negative = false;
    // One sign is taken here; a second one, as in "--5", fails the first-character test below and
    // gives not-a-number.
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return kNaN;

    double value = 0;
    // "-0x1F" gives 1 * 16 + 15 = 31, then -31. A bare "0x" takes the decimal branch, where
    // parsing stops at the x and gives not-a-number.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        for (char c : text.substr(2)) {
            int d = hexDigit(c);
            if (d < 0) return kNaN;
            value = value * 16 + d;
        }
    } else {
        // Only digits, one point and an exponent: from_chars alone would also
        // take "inf", "nan" and hexadecimal floats.
        char first = text.front();
        if (!(first >= '0' && first <= '9') && first != '.') return kNaN;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (end != text.data() + text.size()) return kNaN;
        if (ec == std::errc::result_out_of_range) {
            // from_chars leaves the value untouched when out of range; strtod
            // gives infinity for an overflow and zero for an underflow.
            value = std::strtod(std::string(text).c_str(), nullptr);
        } else if (ec != std::errc()) {
            return kNaN;
        }
    }
    return negative ? -value : value;
}

int toInt32(double value) {
    if (!std::isfinite(value)) return 0;
    double cut = std::trunc(value);
    constexpr double two32 = 4294967296.0;
    // fmod keeps the sign of the dividend, so the two steps below bring m into -2^31 to 2^31 - 1,
    // where the cast is defined: 4294967295 becomes -1 and -2147483649 becomes 2147483647.
    double m = std::fmod(cut, two32);
    if (m < 0) m += two32;
    if (m >= 2147483648.0) m -= two32;
    return static_cast<int>(m);
}

}  // namespace xmldata
