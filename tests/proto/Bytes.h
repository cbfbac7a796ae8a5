// Byte helpers for the codec tests: hex texts in, hex texts out, so that
// expected encodings read like the wire dumps they are.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "proto/Wire.h"

namespace prototest {

// "08 01 12 00" -> bytes; spaces are ignored.
inline proto::Bytes hex(std::string_view text) {
    proto::Bytes out;
    std::string digits;
    for (char c : text)
        if (c != ' ') digits += c;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    return out;
}

inline std::string hex(const proto::Bytes& bytes) {
    std::string out;
    char buf[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, out.empty() ? "%02x" : " %02x", b);
        out += buf;
    }
    return out;
}

}  // namespace prototest
