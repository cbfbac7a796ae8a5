#include "proto/TextWriter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace proto {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (b >= 0xc2 && b <= 0xdf) {
        n = 2;
        cp = b & 0x1f;
    } else if (b >= 0xe0 && b <= 0xef) {
        n = 3;
        cp = b & 0x0f;
    } else if (b >= 0xf0 && b <= 0xf4) {
        n = 4;
        cp = b & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3f);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10ffff)) ||
        (cp >= 0xd800 && cp <= 0xdfff))
        return 0;
    return n;
}

}  // namespace

std::string escapeText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\'':
                out += "\\'";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (c >= 0x20 && c < 0x7f) {
                    out += static_cast<char>(c);
                } else if (std::size_t n = c >= 0x80 ? utf8Length(s, i) : 0; n > 0) {
                    out.append(s.substr(i, n));
                    i += n;
                    continue;
                } else {
                    char buf[5];
                    std::snprintf(buf, sizeof buf, "\\%03o", c);
                    out += buf;
                }
        }
        ++i;
    }
    return out;
}

void TextWriter::line(std::string_view name, std::string_view value) {
    out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    out_.append(name);
    out_ += ": ";
    out_.append(value);
    out_ += '\n';
}

void TextWriter::int32(std::string_view name, std::int32_t v) {
    line(name, std::to_string(v));
}
void TextWriter::int64(std::string_view name, std::int64_t v) {
    line(name, std::to_string(v));
}
void TextWriter::uint64(std::string_view name, std::uint64_t v) {
    line(name, std::to_string(v));
}

void TextWriter::real(std::string_view name, double v) {
    if (std::isnan(v)) return line(name, "nan");
    if (std::isinf(v)) return line(name, v < 0 ? "-inf" : "inf");
    // As the standard printer does: 15 significant digits when they give the
    // value back, else 17, so whole millisecond times print in full.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    if (std::strtod(buf, nullptr) != v) std::snprintf(buf, sizeof buf, "%.17g", v);
    line(name, buf);
}

void TextWriter::text(std::string_view name, std::string_view v) {
    std::string quoted = escapeText(v);
    quoted.insert(quoted.begin(), '"');
    quoted.push_back('"');
    line(name, quoted);
}

void TextWriter::hex(std::string_view name, std::uint64_t v, int digits) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%0*llx", digits, static_cast<unsigned long long>(v));
    line(name, buf);
}

void TextWriter::beginMessage(std::string_view name) {
    out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    out_.append(name);
    out_ += " {\n";
    ++depth_;
}

void TextWriter::endMessage() {
    --depth_;
    out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    out_ += "}\n";
}

}  // namespace proto
