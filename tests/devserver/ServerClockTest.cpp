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

TEST(ServerClockTest, PastANotBeforeTimeTheClockStartsAtTheTimeOfDayOfTheFirstDayNotBeforeIt) {
    std::uint64_t system = 1700000000123;
    const std::int32_t noon = 12 * 3600 + 300;
    constexpr std::uint64_t kDay = 24ull * 3600 * 1000;
    const std::uint64_t today = devserver::localDayInstant(system, noon);
    const std::uint64_t tomorrow = devserver::localDayInstant(today + kDay, noon);
    const auto start = [&system](std::int32_t second, std::uint64_t notBefore) {
        return devserver::clockStartingAt(
            second, [&system] { return system; }, notBefore);
    };
    EXPECT_EQ(start(noon, today - 1)(), today) << "an earlier time changes nothing";
    EXPECT_EQ(start(noon, today)(), today) << "nor the time itself";
    EXPECT_EQ(start(noon, today + 90000)(), tomorrow) << "later that day: the next day's";
    EXPECT_EQ(start(noon, tomorrow - 1)(), tomorrow);
    const auto later = start(noon, tomorrow + 1);
    EXPECT_EQ(later(), devserver::localDayInstant(tomorrow + kDay, noon))
        << "past the next day's: the day after";
    system += 1000;
    EXPECT_EQ(later(), devserver::localDayInstant(tomorrow + kDay, noon) + 1000) << "and runs on from there";
}

msg::VossaS2CProto ask(const devserver::GameServer& game, const std::string& handler,
                       std::optional<std::uint64_t> clientClock = std::nullopt) {
    msg::VossaC2SProto request;
    request.protoId = 1;
    request.req = handler;
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()), clientClock);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

std::int32_t secondOfDay(std::uint64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

TEST(ServerClockTest, ARunsReplyTimesNeverDecreaseAcrossChaptersAndClockChanges) {
    // The system clock runs a minute per reading; each chapter sets its own clock anew.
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
        // The chapter's own clock, before any floor of the replies: past
        // the replies already sent.
        EXPECT_GE(game.now(), last) << name;
        expectNotBack(name);
        expectNotBack(name + ", a reply later");
    }
    // A clock set back by hand does not take the replies back either.
    game.setClock([] { return std::uint64_t{1600000000000}; });
    expectNotBack("a clock set back");
    EXPECT_EQ(game.lastTimeStamp(), last);
}

// The walk's client sends its clock with each request, and its frames run
// faster than the wall clock: the replies carry the client's time.
TEST(ServerClockTest, RepliesFollowTheClientsClockOnTheServersTime) {
    std::uint64_t system = 1700000000000;
    devserver::GameServer game;
    game.setClock([&system] { return system; });
    const auto stamp = [&game](std::optional<std::uint64_t> client) {
        return ask(game, "GetServerNoticeHandler", client).timeStamp.value();
    };
    EXPECT_EQ(stamp(std::nullopt), 1700000000000u) << "without the client's clock: the server's";
    EXPECT_EQ(stamp(5000), 1700000000000u) << "the first clocked request: the server's time";
    system += 1000;
    EXPECT_EQ(stamp(65000), 1700000060000u)
        << "a minute of the client's frames in a second of the wall clock";
    EXPECT_EQ(game.now(), 1700000060000u) << "the server's time now is the client's";
    // Requests that overtook one another: one sent before the last answered
    // one finds that one's time, not an earlier one.
    EXPECT_EQ(stamp(35000), 1700000060000u);
    EXPECT_EQ(stamp(1000), 1700000060000u) << "even one sent before the first";
    EXPECT_EQ(stamp(66000), 1700000061000u);
}

TEST(ServerClockTest, AChapterStartFollowsTheClientFromTheChaptersTimeOfDay) {
    std::uint64_t system = 1700000000000;
    const auto systemClock = [&system] { return system; };
    devserver::GameServer game;
    game.setClock(devserver::clockStartingAt(devserver::kChapterClock, systemClock));
    const auto stamp = [&game](std::uint64_t client) {
        return ask(game, "GetServerNoticeHandler", client).timeStamp.value();
    };
    const std::uint64_t road = stamp(1000);
    EXPECT_EQ(secondOfDay(road), devserver::kChapterClock);
    // Ten minutes of frames, then a chapter: its clock starts on the next
    // day's time of day, which the client's first request there finds.
    EXPECT_EQ(stamp(601000), road + 600000);
    ASSERT_TRUE(devserver::startChapter(game, "home", systemClock));
    const std::uint64_t home = stamp(802000);
    EXPECT_GT(home, road + 600000);
    EXPECT_EQ(secondOfDay(home), devserver::kChapterClock);
    EXPECT_EQ(stamp(803500), home + 1500) << "and follows the client from there";
    // A clock set back: the next clocked request goes on from where the
    // client's clock has got to.
    game.setClock([] { return std::uint64_t{1600000000000}; });
    EXPECT_EQ(stamp(805000), home + 3000);
    EXPECT_EQ(stamp(806000), home + 4000);
}

}  // namespace
