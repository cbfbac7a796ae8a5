// The devserver's time of day: the "HH:MM[:SS]" texts, the instants of a
// local day, the clock that starts at a local time of today (or where the
// run has got to), and the replies' times over a run of chapters.
#include "devserver/ServerClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "devserver/Chapters.h"
#include "devserver/GameServer.h"
#include "proto/Codec.h"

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

TEST(ServerClockTest, ANotBeforeTimeLaterThanTheTimeOfDayIsWhereTheClockStarts) {
    std::uint64_t system = 1700000000123;
    const std::int32_t noon = 12 * 3600 + 300;
    const std::uint64_t today = devserver::localDayInstant(system, noon);
    const auto start = [&system](std::int32_t second, std::uint64_t notBefore) {
        return devserver::clockStartingAt(
            second, [&system] { return system; }, notBefore);
    };
    EXPECT_EQ(start(noon, today - 1)(), today) << "an earlier time changes nothing";
    const auto later = start(noon, today + 90000);
    EXPECT_EQ(later(), today + 90000);
    system += 1000;
    EXPECT_EQ(later(), today + 91000) << "and runs on from there";
}

msg::VossaS2CProto ask(const devserver::GameServer& game, const std::string& handler) {
    msg::VossaC2SProto request;
    request.protoId = 1;
    request.req = handler;
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

TEST(ServerClockTest, ARunsReplyTimesNeverDecreaseAcrossChaptersAndClockChanges) {
    // The system clock runs a minute per reply; each chapter sets its own clock anew.
    std::uint64_t system = 1700000000000;
    const auto systemClock = [&system] { return system += 60000; };
    devserver::GameServer game;
    game.setClock(systemClock);
    std::uint64_t last = 0;
    const auto expectNotBack = [&](const std::string& where) {
        const std::uint64_t stamp = ask(game, "GetServerNoticeHandler").timeStamp.value();
        EXPECT_GE(stamp, last) << where;
        last = stamp;
    };
    expectNotBack("the login road");
    for (const std::string& name : devserver::chapterNames()) {
        ASSERT_TRUE(devserver::startChapter(game, name, systemClock));
        expectNotBack(name);
        expectNotBack(name + ", a reply later");
    }
    // A clock set back by hand does not take the replies back either.
    game.setClock([] { return std::uint64_t{1600000000000}; });
    expectNotBack("a clock set back");
    EXPECT_EQ(game.lastTimeStamp(), last);
}

}  // namespace
