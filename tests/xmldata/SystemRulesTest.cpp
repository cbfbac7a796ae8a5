// The readers of the system tables: server list, name draw, reminders,
// contact numbers and notice texts.
#include "xmldata/tables/SystemRules.h"

#include <gtest/gtest.h>

#include <deque>

#include "TableRows.h"
#include "runtime/LocalTime.h"

namespace {

using namespace xmldata;
using xmldata::test::rowsOf;
using Row = xmldata::test::Row;

// Cells are text, as in a parsed table, and name and address are derived from the id so that a
// test can spell out the entry it expects. The two flags are passed separately to let them
// disagree.
Row server(int id, int ios, int android) {
    return {{"id", std::to_string(id)},
            {"name", "zone" + std::to_string(id)},
            {"serverUrl", "http://zone" + std::to_string(id)},
            {"show_flag_ios", std::to_string(ios)},
            {"show_flag_android", std::to_string(android)}};
}

// Keeps the order of the list, so one comparison covers both which servers are listed and how they
// are sorted.
std::vector<int> zoneIds(const std::vector<global::ServerData>& list) {
    std::vector<int> ids;
    for (const auto& s : list) ids.push_back(s.zoneId);
    return ids;
}

// The rows are stored oldest first and the list comes out reversed. Ids 13 and 14 are above the
// newest open id, 12, and are left out even though both show flags are set.
TEST(ServerList, ListsOpenVisibleServersNewestFirst) {
    test::Rows<Node_serverlist> rows;
    for (int id = 1; id <= 14; ++id) {
        // Each row is parsed in a table of its own and then shared into the common list. The index
        // of rows stays empty, which is enough here because buildServerList is given the list
        // alone.
        test::Rows<Node_serverlist> one = rowsOf<Node_serverlist>({server(id, 1, 1)});
        rows.list->push_back((*one.list)[0]);
    }
    std::vector<global::ServerData> list = buildServerList(*rows, 12, false, false);
    EXPECT_EQ(zoneIds(list), (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    // Only the front entry, the newest listed server, has the status Xinkai; the loop below checks
    // that the others all have Baoman.
    EXPECT_EQ(list.front(),
              (global::ServerData{12, "zone12", global::ServerData::Status_Xinkai, "http://zone12"}));
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_EQ(list[i].zoneStatus, global::ServerData::Status_Baoman) << list[i].zoneId;
    // With 0 as the newest open id no server qualifies, and the result is an empty list.
    EXPECT_TRUE(buildServerList(*rows, 0, false, false).empty());
}

TEST(ServerList, ShowFlagOfTheRunningSystemDecidesUnlessControlIsIgnored) {
    // The four servers cover the four combinations of the two flags, so each system must pick its
    // own column: Android keeps 1 and 3, iOS keeps 1 and 2. Ignoring the control lists even server
    // 4, which has both flags off.
    auto rows = rowsOf<Node_serverlist>({server(1, 1, 1), server(2, 1, 0), server(3, 0, 1), server(4, 0, 0)});
    struct Case {
        bool onIos;
        bool ignoreControl;
        std::vector<int> zones;
    } cases[] = {
        {false, false, {3, 1}},
        {true, false, {2, 1}},
        {false, true, {4, 3, 2, 1}},
        {true, true, {4, 3, 2, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoneIds(buildServerList(*rows, 4, c.onIos, c.ignoreControl)), c.zones)
            << c.onIos << c.ignoreControl;
}

TEST(ServerList, NewestOpenIdReadsAsAnInteger) {
    // An absent value, an empty one and one that is no number all read as 0, which lists no
    // servers. Blanks around a number are accepted.
    EXPECT_EQ(maxServerIdOf(std::nullopt), 0);
    EXPECT_EQ(maxServerIdOf(""), 0);
    EXPECT_EQ(maxServerIdOf("abc"), 0);
    EXPECT_EQ(maxServerIdOf("12"), 12);
    EXPECT_EQ(maxServerIdOf(" 7 "), 7);
}

// The middle part may be the four-letter text "null", which is an ordinary cell here and gets its
// meaning only when a name is put together.
Row nameRow(int id, std::string n1, std::string n2, std::string n3) {
    return {{"id", std::to_string(id)}, {"name1", n1}, {"name2", n2}, {"name3", n3}};
}

TEST(RandomName, PartsComeFromTheirRunsAndNullLeavesTheMiddleOut) {
    // The three columns are filled to different lengths so that each part has its own count. A gap
    // in name3 at row 4 separates a run that ends at the first empty cell from a count of all
    // filled cells, which would be 4.
    auto rows =
        rowsOf<Node_name>({nameRow(1, "A", "null", "x"), nameRow(2, "B", "m", "y"), nameRow(3, "C", "n", "z"),
                           nameRow(4, "D", "o", ""), nameRow(5, "E", "p", "w"), nameRow(6, "F", "q", ""),
                           nameRow(7, "", "r", ""), nameRow(8, "", "s", ""), nameRow(9, "", "t", ""),
                           nameRow(10, "", "u", "")});
    NamePartCounts counts = namePartCounts(*rows);
    EXPECT_EQ(counts.first, 6);
    EXPECT_EQ(counts.middle, 10);
    EXPECT_EQ(counts.last, 3);  // the run of last parts ends at row 4, though row 5 has one

    struct Case {
        std::vector<double> fractions;
        const char* name;
    } cases[] = {
        {{0.0, 0.0, 0.0}, "Ax"},        // a fraction of 0 draws row 1; its "null" middle is left out
        {{0.999, 0.95, 0.999}, "Fuz"},  // the last row of each run
        {{0.5, 0.15, 0.34}, "Cmy"},     // ceil(3.0) = 3, ceil(1.5) = 2, ceil(1.02) = 2
        {{0.16, 0.25, 0.33}, "Anx"},    // ceil(0.96) = 1, ceil(2.5) = 3, ceil(0.99) = 1
    };
    for (const auto& c : cases) {
        // Hands the fractions out in the order first, middle, last. Every case must hold exactly
        // three, since taking the front of an empty deque is undefined.
        std::deque<double> next(c.fractions.begin(), c.fractions.end());
        auto random = [&] {
            double f = next.front();
            next.pop_front();
            return f;
        };
        EXPECT_EQ(randomName(*rows.index, counts, random), c.name) << c.fractions[0];
        // All three draws are made even when the middle part is "null" and adds nothing to the
        // name. In the second case they are 0.999 x 6 = 5.994, 0.95 x 10 = 9.5 and 0.999 x 3 =
        // 2.997, which round up to rows 6, 10 and 3.
        EXPECT_TRUE(next.empty());
    }
}

// The number is fraction x count rounded up: 0.1 x 6 = 0.6 gives 1, 0.17 x 6 = 1.02 gives 2, and
// an exact 3 stays 3. The lower bound of 1 covers both a fraction of 0 and a count of 0, so a
// number can be drawn for an empty run.
TEST(RandomName, DrawsAreRoundedUpAndAtLeastOne) {
    struct Case {
        double fraction;
        int count;
        int number;
    } cases[] = {{0.0, 6, 1}, {0.1, 6, 1}, {0.17, 6, 2}, {0.5, 6, 3}, {0.999, 6, 6}, {0.5, 0, 1}};
    for (const auto& c : cases) EXPECT_EQ(drawRowNumber(c.fraction, c.count), c.number) << c.fraction;
}

TEST(RandomName, ADrawnNumberWithoutARowAddsNothing) {
    // Ids 1 and 3 leave a hole at 2. The counts are 2, the number of rows and not the highest id,
    // so 0.9 x 2 = 1.8 rounds up to 2, and the lookup by id finds nothing.
    auto rows = rowsOf<Node_name>({nameRow(1, "A", "m", "x"), nameRow(3, "C", "n", "z")});
    NamePartCounts counts = namePartCounts(*rows);
    auto always = [] { return 0.9; };  // draws row 2 of each run, which has no row
    EXPECT_EQ(randomName(*rows.index, counts, always), "");
}

// Reminder times depend on the local day, so the zone is fixed to give the same instants on any
// machine. It is set through static calls and would outlast the test, hence the restore in
// TearDown.
class PushTest : public ::testing::Test {
protected:
    void SetUp() override { rt::LocalTime::setTimeZone("Asia/Shanghai"); }
    void TearDown() override { rt::LocalTime::restoreTimeZone(); }
};

// Parts are read from the left, so "20" is an hour and "08:30" has no seconds. Single digits need
// no leading zero, and empty text is midnight.
TEST_F(PushTest, MissingMinutesAndSecondsCountAsZero) {
    struct Case {
        const char* time;
        TimeOfDay at;
    } cases[] = {{"12:00:00", {12, 0, 0}},
                 {"08:30", {8, 30, 0}},
                 {"20", {20, 0, 0}},
                 {"", {0, 0, 0}},
                 {"7:5:9", {7, 5, 9}}};
    for (const auto& c : cases) EXPECT_EQ(pushTimeOfDay(c.time), c.at) << c.time;
}

TEST_F(PushTest, RemindersFireTodayAtTheirTimesAndTheHighestIdBoundsTheWithdrawal) {
    auto rows = rowsOf<Node_push>({{{"id", "1"}, {"time", "08:30"}, {"language", "早"}},
                                   {{"id", "3"}, {"time", "20"}, {"language", "晚"}}});
    const std::int64_t now = 1709287200250;  // 2024-03-01 18:00:00.250 in Shanghai
    // The first reminder's time has already passed at 18:00 and still lands on the same day, 9.5
    // hours before now; it is not moved to tomorrow. The 250 milliseconds of now do not carry over
    // into either time.
    PushSchedule schedule = pushSchedule(*rows, now);
    EXPECT_EQ(schedule.withdrawUpTo, 3);
    ASSERT_EQ(schedule.reminders.size(), 2u);
    EXPECT_EQ(schedule.reminders[0], (PushReminder{1, 1709253000000, "早"}));  // 08:30:00 that day
    EXPECT_EQ(schedule.reminders[1], (PushReminder{3, 1709294400000, "晚"}));  // 20:00:00 that day
    // The repeat interval is in seconds, one day, while the reminder times are in milliseconds.
    EXPECT_EQ(PushSchedule::kRepeatSeconds, 86400);
    // Without rows the bound is -1, below any id used here.
    EXPECT_EQ(pushSchedule(*rowsOf<Node_push>({}), now).withdrawUpTo, -1);
    // Rows out of id order: the highest id, not the last row's, bounds it.
    auto unordered = rowsOf<Node_push>({{{"id", "9"}, {"time", "08:30"}, {"language", "早"}},
                                        {{"id", "2"}, {"time", "20"}, {"language", "晚"}}});
    EXPECT_EQ(pushSchedule(*unordered, now).withdrawUpTo, 9);
}

TEST(ContactNumber, CountsTheRowsOfThePlatformUpToTheServerId) {
    // The server id is a position among the rows with the same tag, not a row id: for "360",
    // server 2 gets the row with id 3, because the "other" row between them is skipped. Past the
    // last such row the result is a text made of the tag and the server id.
    auto rows = rowsOf<Node_qq>({{{"id", "1"}, {"tag", "360"}, {"qq", "qq1001"}},
                                 {{"id", "2"}, {"tag", "other"}, {"qq", "qq9999"}},
                                 {{"id", "3"}, {"tag", "360"}, {"qq", "qq20qq02"}}});
    EXPECT_EQ(contactNumber(*rows, "360", 1), "1001");
    EXPECT_EQ(contactNumber(*rows, "360", 2), "20qq02");  // only the first "qq" goes
    EXPECT_EQ(contactNumber(*rows, "360", 3), "360/3/缺失qq");
    EXPECT_EQ(contactNumber(*rows, "other", 1), "9999");
    EXPECT_EQ(contactNumber(*rows, "none", 1), "none/1/缺失qq");
}

// Both param and the arguments given later are JSON arrays matched by position: the first kind
// tells how to convert the first value, which goes into #V1#.
Node_xitonggonggao notice(int id, const char* param, const char* desc) {
    return test::rowOf<Node_xitonggonggao>(
        {{"id", std::to_string(id)}, {"type", "1"}, {"param", param}, {"desc", desc}});
}

// Only card 101 has a name in this context, so any other id exercises the fallback. The zone is
// fixed because the time kind prints local time.
class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::LocalTime::setTimeZone("Asia/Shanghai");
        context.cardName = [](int id) -> std::optional<std::string> {
            if (id == 101) return "貂蝉";
            return std::nullopt;
        };
        context.contactNumber = "123456";
        context.contactGroupOn = true;
    }
    void TearDown() override { rt::LocalTime::restoreTimeZone(); }
    NoticeContext context;
};

// A time is accepted as a number or as text holding the milliseconds. Arguments that cannot be
// parsed leave the template as it is, and an unreadable param acts like an empty one, so the value
// goes in unconverted.
TEST_F(NoticeTest, ArgumentsAreConvertedByTheirKindsAndFillTheFirstMarkerEach) {
    struct Case {
        const char* param;
        const char* desc;
        const char* args;
        const char* text;
    } cases[] = {
        {R"(["fix","card"])", "恭喜#V1#抽到了#V2#", R"(["小明",101])", "恭喜小明抽到了貂蝉"},
        {R"(["time"])", "活动将于#V1#开启", "[1709287200250]", "活动将于2024.03.01 18:00:00开启"},
        {R"(["time"])", "#V1#", R"(["1709253000000"])", "2024.03.01 08:30:00"},
        {R"(["card"])", "#V1#", "[999]", "999"},                    // a card without a row keeps its id
        {R"(["fix"])", "#V1#和#V1#", R"(["甲"])", "甲和#V1#"},      // only the first marker
        {"[]", "#V1#,#V2#", R"(["甲",2])", "甲,2"},                 // no kind: the value as text
        {R"(["fix","fix"])", "#V1#,#V2#", R"(["甲"])", "甲,#V2#"},  // a marker without a value stays
        {R"(["fix"])", "#V1#", "not json", "#V1#"},
        {"not json", "#V1#", R"(["甲"])", "甲"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(noticeText(notice(1, c.param, c.desc), c.args, context), c.text) << c.desc << " " << c.args;
}

TEST_F(NoticeTest, TheContactGroupNoticeGetsTheNumberAndIsEmptyWhileItsSwitchIsOff) {
    // Unlike the #V1# markers, {0} is replaced everywhere it occurs, and only in the contact
    // group's notice: id 7 keeps it.
    Node_xitonggonggao group = notice(kNoticeContactGroup, "[]", "加入福利群{0}，群号{0}");
    EXPECT_EQ(noticeText(group, "[]", context), "加入福利群123456，群号123456");
    EXPECT_EQ(noticeText(notice(7, "[]", "{0}"), "[]", context), "{0}");
    // The switch is read from the context on each call, so the same row now gives empty text.
    context.contactGroupOn = false;
    EXPECT_EQ(noticeText(group, "[]", context), "");
}

TEST(FixedNotices, EveryTypeTwoTemplateWithTheWelfareOneOnlyWhileItsSwitchIsOn) {
    // The ids come back in table order, not sorted, and the type 1 row is never among them. With
    // the switch off only id 6 drops out, and the others keep their order.
    auto rows = rowsOf<Node_xitonggonggao>({{{"id", "7"}, {"type", "2"}},
                                            {{"id", "1"}, {"type", "1"}},
                                            {{"id", "6"}, {"type", "2"}},
                                            {{"id", "5"}, {"type", "2"}}});
    EXPECT_EQ(fixedNoticeIds(*rows, true), (std::vector<int>{7, 6, 5}));
    EXPECT_EQ(fixedNoticeIds(*rows, false), (std::vector<int>{7, 5}));
}

}  // namespace
