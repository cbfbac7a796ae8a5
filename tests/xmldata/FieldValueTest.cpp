#include "xmldata/FieldValue.h"

#include <gtest/gtest.h>

#include <cmath>

using xmldata::intField;
using xmldata::realField;

TEST(FieldValue, IntegerConversions) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"12", 12},
        {"12.7", 12},
        {"-3.9", -3},
        {" 42 ", 42},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"12abc", 0},
        {"0x1A", 26},
        {"0XfF", 255},
        {"-0x10", -16},
        {"1e3", 1000},
        {"+7", 7},
        {".5", 0},
        {"0xFFFFFFFF", -1},
        {"4294967297", 1},
        {"2147483648", -2147483648},
        {"nan", 0},
        {"inf", 0},
        {"0x", 0},
        {"1e400", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(intField(c.text), c.expected) << '"' << c.text << '"';
}

TEST(FieldValue, RealConversions) {
    EXPECT_DOUBLE_EQ(realField("1.25"), 1.25);
    EXPECT_DOUBLE_EQ(realField(" -2e-1 "), -0.2);
    EXPECT_DOUBLE_EQ(realField("0x10"), 16.0);
    EXPECT_EQ(realField(""), 0.0);
    EXPECT_TRUE(std::isnan(realField("abc")));
    EXPECT_TRUE(std::isnan(realField("1,5")));
    EXPECT_TRUE(std::isnan(realField("-")));
    EXPECT_TRUE(std::isinf(realField("1e400")));
}
