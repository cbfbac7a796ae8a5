// The standard Base64 codec (alphabet A-Z a-z 0-9 + /, "=" padding, no line
// breaks), as the download cache's file names and the login token use it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Base64 {
public:
    static std::string encode(const std::uint8_t* data, std::size_t size);
    static std::string encode(std::string_view bytes) {
        return encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    static std::string encode(const std::vector<std::uint8_t>& bytes) {
        return encode(bytes.data(), bytes.size());
    }

    // Strict: characters outside the alphabet (blanks and line breaks
    // included), padding anywhere but at the end, or a length that no
    // encoding gives, yield nothing. Missing padding is accepted.
    static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
};

}  // namespace rt
