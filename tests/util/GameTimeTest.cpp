/*
 * Splits a duration in milliseconds into hours, minutes and seconds and checks the texts made from
 * them, from ordinary values to ones no integer can hold. The day texts come from a language table
 * that is installed globally, so the tests that install one take it out again.
 */
#include "util/GameTime.h"

#include <gtest/gtest.h>

#include <limits>

#include "../global/FixtureTables.h"

namespace {

using util::GameTime;

TEST(GameTime, PartsAndTexts) {
    struct Case {
        double ms;
        int h, m, s;
        const char* two;
        const char* three;
    } cases[] = {
        {3723000, 1, 2, 3, "01:02", "01:02:03"},
        {59999, 0, 0, 59, "00:59", "00:00:59"},  // the fraction of a second is dropped
        {0, 0, 0, 0, "00:00", "00:00:00"},
        {360000000, 100, 0, 0, "100:00", "100:00:00"},  // hours are not wrapped
        {-3723000, -1, -2, -3, "-02:-03", "-01:-02:-03"},
        {-999, 0, 0, 0, "00:00", "00:00:00"},  // truncation toward zero
    };
    for (const Case& c : cases) {
        GameTime t(c.ms);
        EXPECT_EQ(t.h, c.h) << c.ms;
        EXPECT_EQ(t.m, c.m) << c.ms;
        EXPECT_EQ(t.s, c.s) << c.ms;
        // The two-part text shows hours and minutes when the hours are above zero, and minutes and
        // seconds otherwise. So 3723000 gives "01:02", while its negative gives "-02:-03".
        EXPECT_EQ(t.toString2(), c.two) << c.ms;
        EXPECT_EQ(t.toString3(), c.three) << c.ms;
        EXPECT_EQ(t.miliSecond(), c.ms);
    }
    EXPECT_EQ(GameTime(59999).seconds, 59);
}

TEST(GameTime, DurationsBeyondThePartsAreHeldAtTheLargest) {
    constexpr std::int32_t maxHours = std::numeric_limits<std::int32_t>::max();
    struct Case {
        double ms;
        std::int32_t h, m, s, day;
    } cases[] = {
        {1e300, maxHours, 59, 59, 89478485},
        {-1e300, -maxHours, -59, -59, -89478485},
        {9.3e18, maxHours, 59, 59, 89478485},  // past the 64-bit range of milliseconds
        {std::numeric_limits<double>::infinity(), 0, 0, 0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        GameTime t(c.ms);
        EXPECT_EQ(t.h, c.h) << c.ms;
        EXPECT_EQ(t.m, c.m) << c.ms;
        EXPECT_EQ(t.s, c.s) << c.ms;
        EXPECT_EQ(t.day(), c.day) << c.ms;
    }
    auto tables = fixture::Tables::install();
    tables->language["时间天"] = "{0}天";
    tables->language["时间小时"] = "{0}时";
    tables->language["时间分"] = "{0}分";
    // 89478485 days are 2147483640 hours, which leaves 7 of the 2147483647.
    EXPECT_EQ(GameTime(1e300).toStringDHMOrHMS(), "89478485天07时59分");
    global::TableReader::install(nullptr);
}

TEST(GameTime, DayTextsThroughTheLanguageTable) {
    auto tables = fixture::Tables::install();
    tables->language["时间天"] = "{0}天";
    tables->language["时间小时"] = "{0}时";
    tables->language["时间分"] = "{0}分";
    GameTime t(90000000);  // 25 hours
    EXPECT_EQ(t.day(), 1);
    // The hours aren't reduced by the day; only the day text takes 24 off, so 25 shows as "01"
    // there.
    EXPECT_EQ(t.h, 25);
    EXPECT_EQ(t.toStringDHMOrHMS(), "1天01时00分");
    EXPECT_EQ(t.toStringDayOrTime(), "1天");
    // One millisecond short of 24 hours, so there is no whole day and both texts fall back to the
    // clock form.
    GameTime underADay(86399999);
    EXPECT_EQ(underADay.toStringDHMOrHMS(), "23:59:59");
    EXPECT_EQ(underADay.toStringDayOrTime(), "23:59:59");
    global::TableReader::install(nullptr);
    EXPECT_EQ(t.toStringDayOrTime(), "时间天");  // no table: the key, which has no placeholder
}

}  // namespace
