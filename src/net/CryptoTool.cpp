/*
 * Encrypts and decrypts byte blocks in place with one shared RC4 routine, and copies text to bytes
 * and back. Both public directions hand their block to that routine, which builds its key state
 * afresh on every call. A block must therefore be passed whole, because a second piece would start
 * the key stream again.
 */
#include "net/CryptoTool.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace net {

namespace {

void rc4(std::vector<std::uint8_t>& bytes, std::string_view key) {
    if (key.empty()) throw std::invalid_argument("CryptoTool: RC4 needs a key");
    std::array<std::uint8_t, 256> s;
    for (int i = 0; i < 256; ++i) s[i] = static_cast<std::uint8_t>(i);
    std::uint8_t j = 0;
    // The key repeats over the 256 slots: with a 3-byte key, slot 4 uses key byte 1 (4 % 3).
    for (int i = 0; i < 256; ++i) {
        j = static_cast<std::uint8_t>(j + s[i] + static_cast<std::uint8_t>(key[i % key.size()]));
        std::swap(s[i], s[j]);
    }
    std::uint8_t i = 0;
    j = 0;
    for (std::uint8_t& b : bytes) {
        i = static_cast<std::uint8_t>(i + 1);
        j = static_cast<std::uint8_t>(j + s[i]);
        std::swap(s[i], s[j]);
        b ^= s[static_cast<std::uint8_t>(s[i] + s[j])];
    }
}

}  // namespace

std::vector<std::uint8_t>& CryptoTool::decode(std::vector<std::uint8_t>& bytes, std::string_view key) {
    rc4(bytes, key);
    return bytes;
}

std::vector<std::uint8_t>& CryptoTool::encode(std::vector<std::uint8_t>& bytes, std::string_view key) {
    rc4(bytes, key);
    return bytes;
}

std::vector<std::uint8_t> CryptoTool::convertStringToByteArray(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string CryptoTool::convertByteArrayToString(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace net
