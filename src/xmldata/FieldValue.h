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

// The two field conversions.
inline int intField(std::string_view text) {
    return toInt32(toNumber(text));
}
inline double realField(std::string_view text) {
    return toNumber(text);
}

}  // namespace xmldata
