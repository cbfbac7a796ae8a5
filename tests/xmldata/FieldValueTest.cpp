/*
 * Pins down how the text of a table column becomes a number, both as a double and as a 32-bit
 * integer. The first two tests list texts with their expected results; the last runs the quick
 * readers against toNumber and toInt32 and demands the same answer. A change to either reading has
 * to keep the two in step.
 */
#include "xmldata/FieldValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string_view>

using xmldata::intField;
using xmldata::realField;

TEST(FieldValue, IntegerConversions) {
    // The fraction is cut toward zero, then the low 32 bits are kept as a signed value: 4294967297
    // is 2^32 + 1 and gives 1, while 0xFFFFFFFF gives -1. Blank text, trailing letters, NaN and
    // infinity all end as 0.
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
    // Unreadable text is NaN here although blank text is 0, a difference that intField hides by
    // returning 0 for both.
    EXPECT_TRUE(std::isnan(realField("abc")));
    EXPECT_TRUE(std::isnan(realField("1,5")));
    EXPECT_TRUE(std::isnan(realField("-")));
    EXPECT_TRUE(std::isinf(realField("1e400")));
}

// The common forms take a short path; it must agree bit for bit with the
// general reading, from a text of its own length and from a terminated one.
TEST(FieldValue, ShortFormsAgreeWithTheGeneralReading) {
    const char* texts[] = {"0",
                           "-0",
                           "7",
                           "+7",
                           "-123",
                           "999999999",
                           "1000000000",
                           "-2147483648",
                           "2147483647",
                           "2147483648",
                           "0.1",
                           "0.05",
                           "-3.9",
                           "12.",
                           ".5",
                           "1.2.3",
                           "00012",
                           "123456789012345",
                           "1234567890123456",
                           "0.000000000000001",
                           "9.99999999999999",
                           "1-",
                           "--1",
                           "+"};
    for (const char* text : texts) {
        const double general = xmldata::toNumber(text);
        const double quick = realField(std::string_view(text));
        // NaN has many bit patterns, so it is tested by kind and not by bytes.
        if (std::isnan(general)) {
            EXPECT_TRUE(std::isnan(quick)) << text;
        } else {
            // Comparing bytes tells -0 from 0, which an ordinary comparison would treat as equal.
            EXPECT_EQ(std::memcmp(&general, &quick, sizeof general), 0) << text;
        }
        EXPECT_EQ(intField(text), xmldata::toInt32(general)) << text;
        EXPECT_EQ(intField(std::string_view(text)), xmldata::toInt32(general)) << text;
    }
}
