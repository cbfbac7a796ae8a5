#include "proto/Int64.h"

#include <cmath>
#include <stdexcept>

namespace proto {

namespace {
constexpr double kTwo32 = 4294967296.0;
constexpr double kTwo63 = 9223372036854775808.0;
}  // namespace

Int64 Int64::fromValue(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return Int64{static_cast<std::uint32_t>(bits),
                 static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32))};
}

Int64 Int64::fromNumber(double value) {
    if (!std::isfinite(value) || value < -kTwo63 || value >= kTwo63)
        throw std::invalid_argument("Int64::fromNumber: value outside the signed 64-bit range");
    const double whole = std::trunc(value);
    const double high = std::floor(whole / kTwo32);
    const double low = whole - high * kTwo32;
    return Int64{static_cast<std::uint32_t>(low), static_cast<std::int32_t>(high)};
}

std::int64_t Int64::value() const {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) |
                                     low);
}

double Int64::toNumber() const {
    return static_cast<double>(high) * kTwo32 + static_cast<double>(low);
}

UInt64 UInt64::fromValue(std::uint64_t value) {
    return UInt64{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
}

std::uint64_t UInt64::value() const {
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

double UInt64::toNumber() const {
    return static_cast<double>(high) * kTwo32 + static_cast<double>(low);
}

}  // namespace proto
