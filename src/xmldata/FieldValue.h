// Conversion of a table attribute's text into a row field: the rules every
// data table shares (cut toward zero, hexadecimal after 0x, 32-bit wrap,
// not-a-number for a real that is not a number, empty text as 0).
#pragma once

#include <string_view>

namespace xmldata {

// The text read as a number: decimal (surrounding white space ignored; sign,
// fraction and exponent allowed) or hexadecimal after an optional sign and
// "0x". The empty (or all-blank) text is 0; any other text is not-a-number.
double toNumber(std::string_view text);

// A real number cut toward zero and wrapped to 32 bits two's complement;
// not-a-number and the infinities give 0.
int toInt32(double value);

// The common forms of table numbers read without the general parser: an
// optional sign, then 1 to 15 decimal digits with at most one point between
// digits ("12", "-3", "0.05"). Such a number is exact as an integer below
// 2^53 divided by an exact power of ten, so the one division rounds it
// exactly as the general parser does. False (value untouched) for any other
// text, which then takes the general path.
inline bool plainDecimal(std::string_view text, double& value) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+')) ++at;
    if (at == end || end - at > 16) return false;
    long long digits = 0;
    int count = 0;
    int fraction = -1;  // digits after the point, -1 without a point
    for (; at != end; ++at) {
        const char c = *at;
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            ++count;
            if (fraction >= 0) ++fraction;
        } else if (c == '.' && fraction < 0 && count > 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    if (count == 0 || count > 15 || fraction == 0) return false;
    double v = static_cast<double>(digits);
    if (fraction > 0) v /= kPowers[fraction];
    value = negative ? -v : v;
    return true;
}

// A NUL-terminated text of an optional sign and 1 to 9 decimal digits (so
// within 32 bits); false (value untouched) for any other text.
inline bool plainInt(const char* text, int& value) {
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    int v = 0;
    int count = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        if (++count > 9) return false;
        v = v * 10 + (*text - '0');
    }
    if (count == 0 || *text != '\0') return false;
    value = negative ? -v : v;
    return true;
}

// The text of an optional sign and 1 to 9 decimal digits (so within 32
// bits); false (value untouched) for any other text.
inline bool plainInt(std::string_view text, int& value) {
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+')) ++at;
    if (at == end || end - at > 9) return false;
    int v = 0;
    for (; at != end; ++at) {
        const unsigned digit = static_cast<unsigned char>(*at) - '0';
        if (digit > 9) return false;
        v = v * 10 + static_cast<int>(digit);
    }
    value = negative ? -v : v;
    return true;
}

// The two field conversions.
inline int intField(std::string_view text) {
    double value;
    if (int plain; plainInt(text, plain)) return plain;
    // Within 32 bits the cast cuts toward zero exactly as toInt32 does.
    if (plainDecimal(text, value) && value > -2147483649.0 && value < 2147483648.0)
        return static_cast<int>(value);
    return toInt32(toNumber(text));
}
inline double realField(std::string_view text) {
    double value;
    if (plainDecimal(text, value)) return value;
    return toNumber(text);
}
inline int intField(const char* text) {
    int value;
    if (plainInt(text, value)) return value;
    return intField(std::string_view(text));
}
inline double realField(const char* text) {
    return realField(std::string_view(text));
}

}  // namespace xmldata
