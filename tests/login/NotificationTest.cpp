// The local-notification record, the extension's client and the daily
// reminders built from the push table, against the runtime's stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NotificationFixture.h"
#include "lightmvc/Logger.h"
#include "login/NotificationObj.h"
#include "runtime/JsonValue.h"

namespace {

using login::LocalNtHelper;
using login::NotificationManager;
using login::NotificationObj;

class NotificationTest : public login::test::NotificationFixture {
protected:
    // The requests sent to the extension, parsed.
    std::vector<rt::Json> sent() {
        // Goes through service(), which dereferences the helper's extension, so it can't be used
        // in a test that runs without one. The order of the calls is kept, and tests rely on it
        // for their indexes.
        std::vector<rt::Json> out;
        for (const auto& call : service().calls()) {
            EXPECT_EQ(call.function, rt::LocalNotificationService::FUNCTION);
            EXPECT_EQ(call.args.size(), 1u);
            out.push_back(*rt::parseJson(call.args.at(0)).value);
        }
        return out;
    }
    std::vector<std::string> methods() {
        std::vector<std::string> out;
        for (const auto& request : sent()) out.push_back(request.at("method").get<std::string>());
        return out;
    }
};

TEST_F(NotificationTest, RecordIntervalPlainObjectAndTextForm) {
    NotificationObj record;
    // 3,600,999 ms ahead is 3600.999 s, which truncates to 3600.
    record.time = static_cast<double>(kNow) + 3'600'999;
    EXPECT_EQ(record.interval(), 3600) << "whole seconds, truncated";
    // 1,999 ms ago is -1.999 s; truncation gives -1 where rounding down would give -2.
    record.time = static_cast<double>(kNow) - 1'999;
    EXPECT_EQ(record.interval(), -1) << "toward zero when passed";
    // Works the other way: 90 seconds become a time 90,000 ms after now. The exact comparison
    // needs the clock to stand still.
    record.setInterval(90);
    EXPECT_EQ(record.time, static_cast<double>(kNow + 90'000));

    record.id = 7;
    record.body = "体力已满";
    record.type = "tili";
    EXPECT_EQ(record.toString(),
              "[通知]\tid:7\ttime:" + std::to_string(kNow + 90'000) + "\tbody:体力已满\ttype:tili");
    NotificationObj copy;
    copy.formObj(record.toObj());
    EXPECT_EQ(copy.toObj(), record.toObj());
    EXPECT_EQ(copy.type, "tili");
    // The first text can't be parsed and the second has the kinds swapped, a string for the id and
    // a number for the body. Neither may throw or overwrite a field.
    copy.formObj("not json").formObj(R"({"id":"x","body":3})");
    EXPECT_EQ(copy.id, 7) << "members of another kind leave their field";
    EXPECT_EQ(copy.body, "体力已满");
}

TEST_F(NotificationTest, EveryCallIsOneJsonTextWithItsMethodAndMaxidFollowsRegistrations) {
    LocalNtHelper& helper = LocalNtHelper::instance();
    NotificationObj record;
    record.id = 5;
    record.body = "b";
    record.setInterval(60);
    helper.init("icon.png", "Vossa");
    // Registering id 5 raises maxid to 5, id 3 leaves it there, and withdrawing 5 doesn't lower
    // it, so the next created id is 6.
    helper.registerCircNotification(record, 86400);
    record.id = 3;
    helper.registerNotification(record);
    helper.unregisterNotification(5);
    EXPECT_EQ(helper.maxid(), 5) << "a smaller id does not lower it";
    EXPECT_EQ(helper.createNtId(), 6);
    EXPECT_EQ(helper.maxid(), 6);

    const auto requests = sent();
    ASSERT_EQ(requests.size(), 4u) << "createNtId makes no native call";
    // The dumped text is compared whole, so the order of the members counts as well as their
    // values.
    EXPECT_EQ(rt::dumpJson(requests[0]), R"({"appicon":"icon.png","appname":"Vossa","method":"init"})");
    EXPECT_EQ(rt::dumpJson(requests[1]),
              R"({"id":5,"interval":60,"body":"b","circulation":86400,"method":"registerCircNt"})");
    EXPECT_EQ(rt::dumpJson(requests[2]), R"({"id":3,"interval":60,"body":"b","method":"registerNt"})");
    EXPECT_EQ(rt::dumpJson(requests[3]), R"({"id":5,"method":"unregisterNt"})");
    EXPECT_EQ(service().appName(), "Vossa");
}

TEST_F(NotificationTest, MissingExtensionLogsOnceAndEveryCallDoesNothing) {
    std::vector<std::string> lines;
    lightmvc::Logger::setSink([&](const lightmvc::LogEntry& entry) { lines.push_back(entry.text); });
    // The factory returns null, which stands for a device without the extension.
    LocalNtHelper::reset([] { return std::unique_ptr<rt::NativeExtension>(); });
    // A row is needed: with an empty table startPush would make no call anyway and the test would
    // show nothing.
    pushTable(row(1, "12:00:00", "a"));
    NotificationManager::instance().startPush();
    NotificationManager::instance().stopPush();
    NotificationObj record;
    record.id = 9;
    EXPECT_FALSE(LocalNtHelper::instance().registerCircNotification(record, 1).has_value());
    EXPECT_EQ(LocalNtHelper::instance().extension(), nullptr);
    // The failed registration of id 9 must not be recorded as the largest id.
    EXPECT_EQ(LocalNtHelper::instance().maxid(), 0);
    // Several calls found no extension, yet only one line may be logged.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("未找到接口环境"), std::string::npos);
    lightmvc::Logger::setSink(nullptr);
}

TEST_F(NotificationTest, AnalysisTimeCountsMissingOrNonNumericPartsAsZero) {
    struct Case {
        const char* text;
        NotificationManager::TimeOfDay at;
    };
    // An empty part keeps its place: in "7::3" the minute is 0 and the 3 still counts as seconds.
    for (const Case& c : {Case{"21", {21, 0, 0}}, Case{"8:30", {8, 30, 0}}, Case{"12:05:09", {12, 5, 9}},
                          Case{"x:15:y", {0, 15, 0}}, Case{"", {0, 0, 0}}, Case{"7::3", {7, 0, 3}}})
        EXPECT_EQ(NotificationManager::analysisTime(c.text), c.at) << c.text;
}

TEST_F(NotificationTest, StartPushWithdrawsThenRegistersEachRowForTodayRepeatingDaily) {
    // The three rows give the time as hour, minute and second, as hour and minute, and as the hour
    // alone.
    pushTable(row(1, "12:00:00", "午饭") + row(2, "18:00", "晚饭") + row(3, "21", "睡觉"));
    NotificationManager::instance().startPush();
    // The largest id is 3, so ids 0 to 3 are withdrawn, four calls, before the three
    // registrations. In the other order the sweep would remove the new reminders.
    EXPECT_EQ(methods(),
              (std::vector<std::string>{"unregisterNt", "unregisterNt", "unregisterNt", "unregisterNt",
                                        "registerCircNt", "registerCircNt", "registerCircNt"}));
    const auto requests = sent();
    for (int id = 0; id <= 3; ++id) EXPECT_EQ(requests[id].at("id"), id);
    // Now is 15:00:00.250; the milliseconds of now stay, so the intervals are whole hours.
    struct Expect {
        int id;
        std::int64_t interval;
        const char* body;
    };
    // Measured from 15:00, noon is 3 hours past, 18:00 is 3 hours ahead and 21:00 is 6 hours
    // ahead.
    const Expect expected[] = {{1, -3 * 3600, "午饭"}, {2, 3 * 3600, "晚饭"}, {3, 6 * 3600, "睡觉"}};
    for (int i = 0; i < 3; ++i) {
        // The registrations begin at index 4, after the four withdrawals.
        const rt::Json& r = requests[4 + i];
        EXPECT_EQ(r.at("id"), expected[i].id);
        EXPECT_EQ(r.at("interval"), expected[i].interval) << "the JSON keeps the negative interval";
        EXPECT_EQ(r.at("body"), expected[i].body);
        EXPECT_EQ(r.at("circulation"), NotificationManager::OffsetTime);
    }
    // The stand-in shows the passed noon reminder first tomorrow, never at once.
    EXPECT_EQ(service().scheduled().at(1).firstShowing, 21 * 3600);
    // A time still ahead keeps its interval, while the passed one moves by a day: -3 h + 24 h = 21
    // h.
    EXPECT_EQ(service().scheduled().at(2).firstShowing, 3 * 3600);
    EXPECT_EQ(LocalNtHelper::instance().maxid(), 3);
}

TEST_F(NotificationTest, EmptyTableMakesNoNativeCall) {
    // The push table was never parsed in this test, so both calls must cope with its absence.
    NotificationManager::instance().startPush();
    NotificationManager::instance().stopPush();
    EXPECT_TRUE(service().calls().empty());
}

TEST_F(NotificationTest, StopPushWithdrawsUpToTheLargestIdOfTheTable) {
    // The ids do not ascend: the last row's id is 2, the largest 6.
    pushTable(row(6, "9", "a") + row(2, "10", "b"));
    NotificationManager::instance().startPush();
    EXPECT_EQ(service().scheduled().size(), 2u);
    NotificationManager::instance().stopPush();
    EXPECT_TRUE(service().scheduled().empty()) << "id 6 withdrawn too";
    const auto requests = sent();
    std::vector<int> withdrawn;
    // startPush made 9 calls, the withdrawals of ids 0 to 6 and two registrations, so those of
    // stopPush begin at index 9.
    for (std::size_t i = 9; i < requests.size(); ++i) withdrawn.push_back(requests[i].at("id").get<int>());
    EXPECT_EQ(withdrawn, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(NotificationTest, HugeIdsAreWithdrawnRowByRowBeyondTheSweep) {
    // The id still fits a 32-bit int, but withdrawing every id up to it would take two billion
    // calls.
    pushTable(row(2000000000, "9", "a") + row(1, "10", "b"));
    NotificationManager::instance().startPush();
    EXPECT_EQ(service().scheduled().size(), 2u);
    NotificationManager::instance().stopPush();
    EXPECT_TRUE(service().scheduled().empty());
    // The limit covers both passes, start and stop; the 10 leaves room in each for the calls made
    // per row.
    EXPECT_LT(service().calls().size(), 2u * (NotificationManager::kMaxWithdrawSweep + 10));
}

TEST_F(NotificationTest, StatusEventsAreOnlyLogged) {
    std::vector<std::string> lines;
    lightmvc::Logger::setSink([&](const lightmvc::LogEntry& entry) { lines.push_back(entry.text); });
    LocalNtHelper::instance();
    service().raiseStatus("native", "ready");
    service().raiseStatus("clicked", "{\"id\":1}");
    service().raiseStatus("other", "not json");
    rt::NativeExtension::pollAll();
    // Each event gives one line, including the one whose text isn't JSON.
    EXPECT_EQ(lines.size(), 3u);
    // The sink refers to the local vector, so it is removed before that vector goes out of scope.
    lightmvc::Logger::setSink(nullptr);
}

}  // namespace
