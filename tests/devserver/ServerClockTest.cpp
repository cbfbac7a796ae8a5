// The devserver's time of day: the "HH:MM[:SS]" texts, the instants of a
// local day and the clock that starts at a local time of today.
#include "devserver/ServerClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>

namespace {

using devserver::parseTimeOfDay;

TEST(ServerClockTest, TimesOfDayParseOnlyInRange) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> second;
    };
    for (const Case& c : {Case{"12:05", 12 * 3600 + 300}, Case{"12:05:09", 12 * 3600 + 309}, Case{"0:0", 0},
                          Case{"23:59:59", 86399}, Case{"24:00", std::nullopt}, Case{"12:60", std::nullopt},
                          Case{"12", std::nullopt}, Case{"12:05:09:01", std::nullopt},
                          Case{"12::05", std::nullopt}, Case{"-1:05", std::nullopt},
                          Case{"1a:05", std::nullopt}, Case{"012:05", std::nullopt}, Case{"", std::nullopt}})
        EXPECT_EQ(parseTimeOfDay(c.text), c.second) << c.text;
}

TEST(ServerClockTest, TheClockStartsAtTheLocalTimeOfTodayAndRunsOn) {
    std::uint64_t system = 1700000000123;
    const auto clock = devserver::clockStartingAt(12 * 3600 + 300, [&system] { return system; });
    const std::uint64_t first = clock();
    EXPECT_EQ(first, devserver::localDayInstant(1700000000123, 12 * 3600 + 300));
    const std::time_t seconds = static_cast<std::time_t>(first / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    EXPECT_EQ(local.tm_hour, 12);
    EXPECT_EQ(local.tm_min, 5);
    EXPECT_EQ(local.tm_sec, 0);
    EXPECT_EQ(first % 1000, 0u);
    system += 2500;
    EXPECT_EQ(clock(), first + 2500);
}

}  // namespace
