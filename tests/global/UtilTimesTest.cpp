#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "FixtureTables.h"
#include "global/HeldNumber.h"
#include "global/Util.h"
#include "runtime/DeviceInfo.h"
#include "runtime/LocalTime.h"

namespace {

using global::Util;

// Local times of day are read in a fixed zone, eight hours east of UTC.
class UtilTimesTest : public ::testing::Test {
protected:
    void SetUp() override { rt::LocalTime::setTimeZone("Asia/Shanghai"); }
    void TearDown() override {
        rt::LocalTime::restoreTimeZone();
        global::TableReader::install(nullptr);
        rt::DeviceInfo::reset();
    }
    static double at(int year, int month, int day, int hour, int minute, int second, int ms = 0) {
        return static_cast<double>(rt::LocalTime::compose({year, month, day, hour, minute, second, ms}));
    }
};

TEST_F(UtilTimesTest, IsBetweenTheTimeIncludesBothEnds) {
    struct Case {
        double time;
        const char* start;
        const char* end;
        bool inside;
    } cases[] = {
        {at(2026, 5, 1, 12, 0, 0), "12:00:00", "13:30:00", true},       // the start itself
        {at(2026, 5, 1, 13, 30, 0), "12:00:00", "13:30:00", true},      // the end itself
        {at(2026, 5, 1, 13, 30, 0, 1), "12:00:00", "13:30:00", false},  // a millisecond after
        {at(2026, 5, 1, 11, 59, 59, 999), "12:00:00", "13:30:00", false},
        {at(2026, 5, 1, 12, 0, 0), "12", "12:0", true},        // missing parts count 0
        {at(2026, 5, 1, 0, 0, 30), "x:y:z", "0:0:30", true},   // a part that is no number counts 0
        {at(2026, 5, 1, 0, 0, 31), "0:0:0", "0:0:3o", false},  // "3o" reads as 0
        {at(2026, 5, 1, 23, 59, 59), "0:0:0", "23:59:59", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Util::isBetweenTheTime(c.time, c.start, c.end), c.inside) << c.start << "-" << c.end;
}

TEST_F(UtilTimesTest, ContrastTimeIsSignedAgainstTheLocalDay) {
    const double ten = at(2026, 5, 1, 10, 0, 0);
    EXPECT_EQ(Util::contrastTime(ten, "09:30:00"), 30 * 60 * 1000);
    EXPECT_EQ(Util::contrastTime(ten, "10:30:00"), -30 * 60 * 1000);
    EXPECT_EQ(Util::contrastTime(ten + 250, "10:00:00"), 250);
    // Just after local midnight, a time of day late on the same local day lies ahead.
    EXPECT_EQ(Util::contrastTime(at(2026, 5, 1, 0, 0, 1), "23:59:59"), -(24 * 3600 - 2) * 1000);
}

TEST(HeldNumber, RealsFromTheWireAreCutAndHeldToTheirIntegerRange) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr std::int64_t top64 = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t low64 = std::numeric_limits<std::int64_t>::min();
    struct Case {
        double value;
        std::int64_t i64;
        std::int32_t i32;
        std::int64_t time;
    };
    for (const Case& c : {
             Case{-7.9, -7, -7, -7},
             Case{2147483647.5, 2147483647, 2147483647, 2147483647},
             Case{2147483648.0, 2147483648, 2147483647, 2147483648},
             Case{-2147483649.0, -2147483649, -2147483647 - 1, -2147483649},
             Case{18446744073709551615.0, top64, 2147483647, 8640000000000000},  // 2^64 - 1 as a real
             Case{9223372036854775807.0, top64, 2147483647, 8640000000000000},   // 2^63, just past the range
             Case{-9223372036854775808.0, low64, -2147483647 - 1, -8640000000000000},
             Case{inf, top64, 2147483647, 8640000000000000},
             Case{-inf, low64, -2147483647 - 1, -8640000000000000},
             Case{std::nan(""), 0, 0, 0},
         }) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(global::heldInt64(c.value), c.i64);
        EXPECT_EQ(global::heldInt32(c.value), c.i32);
        EXPECT_EQ(global::heldTimeMs(c.value), c.time);
    }
}

TEST_F(UtilTimesTest, TimesBeyondTheCalendarAreHeldNotCastOutOfRange) {
    const double far = 18446744073709551615.0;
    EXPECT_EQ(Util::getDatesByTimestate(far), Util::getDatesByTimestate(8.64e15));
    EXPECT_EQ(Util::contrastTime(far, "10:00:00"), 2147483647);
    EXPECT_FALSE(Util::isBetweenTheTime(-far, "00:00:00", "23:59:59"));
}

TEST_F(UtilTimesTest, DayNumbersAreEqualExactlyOnOneLocalDay) {
    // The same local day, from its first to its last millisecond.
    EXPECT_EQ(Util::getDatesByTimestate(at(2026, 12, 20, 0, 0, 0)),
              Util::getDatesByTimestate(at(2026, 12, 20, 23, 59, 59, 999)));
    // Every later day gives a larger number, across the ends of months and
    // the year: 16 December and the next 1 January differ.
    double previous = Util::getDatesByTimestate(at(2026, 1, 1, 12, 0, 0));
    for (int day = 1; day <= 400; ++day) {
        const double next = Util::getDatesByTimestate(at(2026, 1, 1 + day, 12, 0, 0));
        ASSERT_GT(next, previous) << "day " << day;
        previous = next;
    }
    EXPECT_NE(Util::getDatesByTimestate(at(2026, 12, 16, 12, 0, 0)),
              Util::getDatesByTimestate(at(2027, 1, 1, 12, 0, 0)));
    // The local day, not the UTC one: 07:59 and 08:00 in Shanghai are one day.
    EXPECT_EQ(Util::getDatesByTimestate(at(2026, 5, 1, 7, 59, 0)),
              Util::getDatesByTimestate(at(2026, 5, 1, 8, 0, 0)));
}

TEST_F(UtilTimesTest, TradeTimeToMoneyRoundsUpPerUnit) {
    EXPECT_THROW(Util::tradeTimeToMoney(1000), std::runtime_error);  // no tables
    auto tables = fixture::Tables::install();
    tables->constants["chanmian_time_unit"] = 60;
    struct Case {
        double ms;
        int price;
    } cases[] = {{0, 0}, {1, 1}, {60000, 1}, {60001, 2}, {3600000, 60}, {-5000, 0}};
    for (const Case& c : cases) EXPECT_EQ(Util::tradeTimeToMoney(c.ms), c.price) << c.ms;
    tables->constants["chanmian_time_unit"] = 0;  // a unit that cannot price
    EXPECT_THROW(Util::tradeTimeToMoney(1000), std::runtime_error);
}

TEST_F(UtilTimesTest, CalcPayTimeAtTheArtFrameRate) {
    EXPECT_DOUBLE_EQ(Util::calcPayTime(48), 2);
    EXPECT_DOUBLE_EQ(Util::calcPayTime(6), 0.25);
}

TEST_F(UtilTimesTest, CreateHtmlWritesTheColourAndEscapesTheText) {
    EXPECT_EQ(Util::createHtml(16776960, "金"), "<font color=\"#ffff00\">金</font>");
    EXPECT_EQ(Util::createHtml(0x00FF00, "12"), "<font color=\"#ff00\">12</font>");  // no leading zeros
    EXPECT_EQ(Util::createHtml(0, ""), "<font color=\"#0\"></font>");
    // A name cannot close the tag or open another.
    EXPECT_EQ(Util::createHtml(0xFF0000, "a</font><font color=\"#fff\">&b"),
              "<font color=\"#ff0000\">a&lt;/font&gt;&lt;font color=\"#fff\"&gt;&amp;b</font>");
}

TEST_F(UtilTimesTest, PlatformQueries) {
    struct Case {
        const char* os;
        bool android;
    } cases[] = {{"iPhone OS 7.1", false}, {"Linux 6.1", true}, {"Android 4.4", true}, {"Windows", true}};
    for (const Case& c : cases) {
        rt::DeviceInfo::instance().setOs(std::string(c.os));
        EXPECT_EQ(Util::isAndroid(), c.android) << c.os;
    }
    EXPECT_FALSE(Util::isOnIos());
}

}  // namespace
