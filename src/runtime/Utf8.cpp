/*
 * Converts between UTF-8 bytes and code points. decodeUtf8() does the checking, and validUtf8()
 * and utf16Length() build on it, so they agree on which bytes are invalid.
 */
#include "runtime/Utf8.h"

namespace rt {

std::vector<std::uint32_t> decodeUtf8(const std::string& s) {
    std::vector<std::uint32_t> out;
    out.reserve(s.size());
    std::size_t i = 0, n = s.size();
    while (i < n) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // Catches a sequence cut off by the end of the text before its missing bytes are read.
        if (len == 0 || i + len > n) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        std::uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        bool shortest =
            len == 1 || (len == 2 && cp >= 0x80) || (len == 3 && cp >= 0x800) || (len == 4 && cp >= 0x10000);
        if (!ok || !shortest || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            out.push_back(0xFFFD);
            // Steps one byte, not len, so that characters after a broken lead are kept: 0xE4 0x41
            // 0x42 gives U+FFFD, 'A', 'B'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Splits the code point into groups of six bits from the low end: 0x20AC becomes 0xE2 0x82 0xAC. A
// value from 0x110000 up appends nothing.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string validUtf8(const std::string& text) {
    bool plain = true;
    // Pure ASCII without NUL is valid already and skips the decoding.
    for (char c : text) plain = plain && c != '\0' && static_cast<unsigned char>(c) < 0x80;
    if (plain) return text;
    std::string out;
    out.reserve(text.size());
    for (std::uint32_t cp : decodeUtf8(text)) appendUtf8(out, cp == 0 ? 0xFFFD : cp);
    return out;
}

int utf16Length(const std::string& text) {
    int n = 0;
    for (std::uint32_t cp : decodeUtf8(text)) n += cp >= 0x10000 ? 2 : 1;
    return n;
}

}  // namespace rt
