// The 64-bit wire values as the protocol holds them: an int64 as a low unsigned
// and a high signed 32-bit half, a fixed64 as two unsigned halves, with the
// conversions to and from the client's numbers (64-bit reals).
#pragma once

#include <cstdint>

namespace proto {

// A signed 64-bit value (wire type int64).
struct Int64 {
    std::uint32_t low = 0;
    std::int32_t high = 0;

    static Int64 fromValue(std::int64_t value);
    // The request builders' conversion of a real id: low = value mod 2^32,
    // high = floor(value / 2^32). A fraction is dropped. Throws
    // std::invalid_argument for a value that is not finite or lies outside the
    // signed 64-bit range.
    static Int64 fromNumber(double value);

    std::int64_t value() const;
    // high * 2^32 + low, high signed: exact below 2^53 in magnitude.
    double toNumber() const;

    bool operator==(const Int64&) const = default;
};

// An unsigned 64-bit value (wire type fixed64), such as a server time in ms.
struct UInt64 {
    std::uint32_t low = 0;
    std::uint32_t high = 0;

    static UInt64 fromValue(std::uint64_t value);
    std::uint64_t value() const;
    // high * 2^32 + low, both unsigned.
    double toNumber() const;

    bool operator==(const UInt64&) const = default;
};

}  // namespace proto
