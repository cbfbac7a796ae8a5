/*
 * Checks the RC4 cipher against known key, text and cipher triples and then decrypts the result to
 * get the text back. The byte conversions are exercised on the way, since they carry the text into
 * and out of the cipher.
 */
#include "net/CryptoTool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using net::CryptoTool;

// Gives two upper-case digits per byte, high half first, to match the spelling of the expected
// values.
std::string hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t b : bytes) out += {kHex[b >> 4], kHex[b & 0xf]};
    return out;
}

TEST(CryptoToolTest, Rc4MatchesKnownVectorsAndUndoesItself) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    for (const Case& c : {Case{"Key", "Plaintext", "BBF316E8D940AF0AD3"}, Case{"Wiki", "pedia", "1021BF0420"},
                          Case{"Secret", "Attack at dawn", "459448701A190F4FA514250A38D4"}}) {
        std::vector<std::uint8_t> bytes = CryptoTool::convertStringToByteArray(c.plain);
        // encode() changes the caller's buffer and returns a reference to it, hence the comparison
        // of addresses.
        EXPECT_EQ(&CryptoTool::encode(bytes, c.key), &bytes) << "in place";
        EXPECT_EQ(hex(bytes), c.cipher) << c.key;
        CryptoTool::decode(bytes, c.key);
        EXPECT_EQ(CryptoTool::convertByteArrayToString(bytes), c.plain) << c.key;
    }
    EXPECT_TRUE(CryptoTool::convertStringToByteArray("").empty());
    std::vector<std::uint8_t> bytes{1, 2};
    EXPECT_THROW(CryptoTool::decode(bytes, ""), std::invalid_argument);
}

}  // namespace
