// The vocabulary of the wire format shared by the reader, the writer and the
// field tables: wire types, tags, and the value types and rules a field can have.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace proto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

enum class WireType : std::uint8_t {
    Varint = 0,
    Fixed64 = 1,
    LengthDelimited = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5,
};

// The value types the protocol uses; each has exactly one wire type.
enum class FieldType : std::uint8_t { Int32, Int64, Fixed64, Double, String, Message };

enum class Rule : std::uint8_t { Required, Optional, Repeated };

constexpr std::uint32_t makeTag(std::uint32_t number, WireType type) {
    return (number << 3) | static_cast<std::uint32_t>(type);
}

constexpr std::uint32_t tagNumber(std::uint32_t tag) {
    return tag >> 3;
}
constexpr WireType tagWireType(std::uint32_t tag) {
    return static_cast<WireType>(tag & 7u);
}

// The largest field number a tag can carry.
constexpr std::uint32_t kMaxFieldNumber = (1u << 29) - 1;

}  // namespace proto
