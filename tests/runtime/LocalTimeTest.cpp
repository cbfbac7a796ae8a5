/*
 * Checks the conversion between millisecond instants and local calendar fields under several time
 * zones. Tests set a zone, split an instant with breakdown() or build one with compose(), and
 * compare against values worked out by hand. The zone is shared state behind static calls, so it
 * has to be set before a conversion and is restored after each test.
 */
#include "runtime/LocalTime.h"

#include <gtest/gtest.h>

namespace {

class LocalTimeTest : public ::testing::Test {
protected:
    // Without this, the zone chosen by one test would carry over into the tests that run after it.
    void TearDown() override { rt::LocalTime::restoreTimeZone(); }
};

// 2024-03-01 10:00:00.250 UTC
constexpr std::int64_t kMarch1 = 1709287200250;

TEST_F(LocalTimeTest, BreakdownFollowsTheZone) {
    rt::LocalTime::setTimeZone("UTC");
    rt::LocalDateTime utc = rt::LocalTime::breakdown(kMarch1);
    EXPECT_EQ(utc.year, 2024);
    EXPECT_EQ(utc.month, 3);
    EXPECT_EQ(utc.day, 1);
    EXPECT_EQ(utc.hour, 10);
    EXPECT_EQ(utc.minute, 0);
    EXPECT_EQ(utc.millisecond, 250);
    EXPECT_EQ(utc.weekday, 5);  // a Friday

    rt::LocalTime::setTimeZone("Asia/Shanghai");
    rt::LocalDateTime cst = rt::LocalTime::breakdown(kMarch1);
    EXPECT_EQ(cst.hour, 18);
    EXPECT_EQ(rt::LocalTime::compose(cst), kMarch1);

    rt::LocalTime::setTimeZone("America/Los_Angeles");
    rt::LocalDateTime pst = rt::LocalTime::breakdown(kMarch1);
    EXPECT_EQ(pst.day, 1);
    EXPECT_EQ(pst.hour, 2);
}

TEST_F(LocalTimeTest, InstantsBeforeTheEpochSplitDownwards) {
    rt::LocalTime::setTimeZone("UTC");
    // Division that truncates towards zero would give second 0 and -1 ms. Rounding down gives
    // second -1 with 999 ms left over, which is 23:59:59.999 on the last day of 1969.
    rt::LocalDateTime t = rt::LocalTime::breakdown(-1);
    EXPECT_EQ(t.year, 1969);
    EXPECT_EQ(t.hour, 23);
    EXPECT_EQ(t.second, 59);
    EXPECT_EQ(t.millisecond, 999);
    EXPECT_EQ(rt::LocalTime::compose(t), -1);
}

TEST_F(LocalTimeTest, ComposeCarriesOutOfRangeFields) {
    rt::LocalTime::setTimeZone("UTC");
    // Month 13 of 2023 is January 2024, and second -1 steps back from its first midnight to
    // 23:59:59 on 31 December 2023.
    rt::LocalDateTime d{2023, 13, 1, 0, 0, -1, 0, 0};
    rt::LocalDateTime back = rt::LocalTime::breakdown(rt::LocalTime::compose(d));
    EXPECT_EQ(back.year, 2023);
    EXPECT_EQ(back.month, 12);
    EXPECT_EQ(back.day, 31);
    EXPECT_EQ(back.second, 59);
}

TEST_F(LocalTimeTest, TimeOfDayAndSameDayUseTheLocalCalendar) {
    rt::LocalTime::setTimeZone("Asia/Shanghai");
    // 18:00:00.250 local; 09:30 of the same local day lies 8.5 h earlier.
    EXPECT_EQ(rt::LocalTime::timeOfDayOn(kMarch1, 9, 30, 0), kMarch1 - 250 - 8 * 3600000 - 1800000);
    // This midnight in Shanghai is 16:00 UTC on 29 February, so one millisecond earlier is the
    // previous day there but still the same day in UTC.
    std::int64_t midnight = rt::LocalTime::timeOfDayOn(kMarch1, 0, 0, 0);
    EXPECT_TRUE(rt::LocalTime::sameLocalDay(midnight, midnight + 86399999));
    EXPECT_FALSE(rt::LocalTime::sameLocalDay(midnight, midnight - 1));
    // The same two instants fall on one UTC day.
    rt::LocalTime::setTimeZone("UTC");
    EXPECT_TRUE(rt::LocalTime::sameLocalDay(midnight, midnight - 1));
}

TEST_F(LocalTimeTest, DaylightSavingDayHasTwentyThreeHours) {
    rt::LocalTime::setTimeZone("Europe/Berlin");
    rt::LocalDateTime start{2024, 3, 31, 0, 0, 0, 0, 0};
    rt::LocalDateTime end{2024, 4, 1, 0, 0, 0, 0, 0};
    // Berlin's clocks jump from 02:00 to 03:00 on 31 March 2024, so the two local midnights lie 23
    // hours apart.
    EXPECT_EQ(rt::LocalTime::compose(end) - rt::LocalTime::compose(start), 23 * 3600000LL);
}

}  // namespace
