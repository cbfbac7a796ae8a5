// RC4 over a whole byte block, keyed by the UTF-8 bytes of a text, and the
// text/byte conversions around it; the data loader can decode its archives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace net {

class CryptoTool {
public:
    CryptoTool() = delete;

    // Applies RC4 in place from the first byte and returns the same block.
    // RC4 is symmetric, so decode and encode are one operation. Throws
    // std::invalid_argument for an empty key (RC4 has no empty key).
    static std::vector<std::uint8_t>& decode(std::vector<std::uint8_t>& bytes, std::string_view key);
    static std::vector<std::uint8_t>& encode(std::vector<std::uint8_t>& bytes, std::string_view key);

    // The UTF-8 bytes of a text; nothing for an empty text.
    static std::vector<std::uint8_t> convertStringToByteArray(std::string_view text);
    // The whole block as a UTF-8 text.
    static std::string convertByteArrayToString(const std::vector<std::uint8_t>& bytes);
};

}  // namespace net
