/*
 * Checks that 64-bit integers held as two 32-bit halves convert to and from doubles and native
 * integers. One table drives the signed conversions in both directions, followed by a fraction and
 * inputs that must throw. The unsigned test builds values from halves directly and from a native
 * integer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "proto/Int64.h"

TEST(Int64, FromAndToNumbers) {
    const struct {
        double number;
        std::uint32_t low;
        // Signed, while low is unsigned: -1 is high -1 and low 4294967295, because -1 * 4294967296
        // + 4294967295 = -1.
        std::int32_t high;
    } cases[] = {
        {0, 0, 0},
        {1, 1, 0},
        {4294967295.0, 0xffffffffu, 0},
        {4294967296.0, 0, 1},
        {-1, 0xffffffffu, -1},
        {-4294967296.0, 0, -1},
        {9007199254740992.0, 0, 0x200000},
        {-9007199254740992.0, 0, -0x200000},
    };
    for (const auto& c : cases) {
        const proto::Int64 v = proto::Int64::fromNumber(c.number);
        EXPECT_EQ(v.low, c.low) << c.number;
        EXPECT_EQ(v.high, c.high) << c.number;
        EXPECT_EQ(v.toNumber(), c.number);
        EXPECT_EQ(v.value(), static_cast<std::int64_t>(c.number));
        EXPECT_EQ(proto::Int64::fromValue(v.value()), v);
    }
    EXPECT_EQ(proto::Int64::fromNumber(12.9).value(), 12);
    EXPECT_THROW(proto::Int64::fromNumber(std::nan("")), std::invalid_argument);
    // This is 2^63, one above the largest int64.
    EXPECT_THROW(proto::Int64::fromNumber(9223372036854775808.0), std::invalid_argument);
}

TEST(UInt64, HalvesAreUnsigned) {
    const proto::UInt64 t{0x5a3c2b10u, 0x18cu};  // a present-day time in ms
    EXPECT_EQ(t.value(), 0x18c5a3c2b10ull);
    EXPECT_EQ(t.toNumber(), 396.0 * 4294967296.0 + 1513892624.0);
    const proto::UInt64 top = proto::UInt64::fromValue(0xffffffff00000001ull);
    EXPECT_EQ(top.low, 1u);
    EXPECT_EQ(top.high, 0xffffffffu);
    // Doubles this large are 2048 apart, so the 1 rounds away on both sides.
    EXPECT_EQ(top.toNumber(), 4294967295.0 * 4294967296.0 + 1.0);
}
