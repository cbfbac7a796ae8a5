/*
 * Exercises what is read from the language, constant and switch tables, together with time windows
 * and two rules driven by constants. Tables are loaded by handing an in-memory document to
 * XMLDataManager::parseXml under the table's name, after which the readers look things up in that
 * shared registry. The registry, the switches, the installed table reader and the time zone are
 * process-wide, so a fixture resets them around its tests. The last test is plain arithmetic and
 * does without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FixtureTable.h"
#include "global/Util.h"
#include "runtime/LocalTime.h"
#include "util/SwitchManager.h"
#include "xmldata/ConstReader.h"
#include "xmldata/TimeWindow.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XMLDataTableReader.h"
#include "xmldata/tables/TableRules.h"

namespace {

using xmldata::ConstReader;
using xmldata::MissingConstError;
using xmldata::TimeWindow;
using xmldata::TimeWindowState;
using xmldata::XMLDataManager;
using xmldata::test::FixtureTable;

// Gives each test an empty registry and fresh switches. Cleaning up afterwards matters as much as
// setting up, because tests from other files may run later in the same process and would otherwise
// see these tables.
class LanguageConstTest : public ::testing::Test {
protected:
    void SetUp() override {
        XMLDataManager::reset();
        util::SwitchManager::reset();
        // Util::getLanguage reaches the tables through this installed reader, so it has to be in
        // place before a lookup.
        xmldata::XMLDataTableReader::install();
    }
    void TearDown() override {
        XMLDataManager::reset();
        util::SwitchManager::reset();
        global::TableReader::install(nullptr);
        // Needed for the time window test, which changes the zone and would leave it changed even
        // if an assertion ended it early.
        rt::LocalTime::restoreTimeZone();
    }
};

TEST_F(LanguageConstTest, LanguageLookupFallsBackToTheKeyAndFillsPlaceholders) {
    // With no entry found, the key itself serves as the text, and its placeholders are filled all
    // the same. That is why keys may be readable sentences with {0} in them.
    EXPECT_EQ(global::Util::getLanguage("等级{0}开启", 12), "等级12开启") << "before the table is parsed";
    XMLDataManager::parseXml(FixtureTable{{{"id", "rank"}, {"value", "第{0}名，{1}"}}}, "language");
    EXPECT_EQ(global::Util::getLanguage("rank", 3, "好"), "第3名，好");
    EXPECT_EQ(global::Util::getLanguage("无此键{0}", "x"), "无此键x");
}

TEST_F(LanguageConstTest, OnlyFourKindsOfConstantFallBack) {
    XMLDataManager::parseXml(FixtureTable{{{"id", "jinkuang_lv"}, {"value", "18.9"}},
                                          {{"id", "boss_jiacheng"}, {"value", "0.05"}},
                                          {{"id", "Canbai_time"}, {"value", "0"}, {"desc", "20:00~21:00"}}},
                             "const");
    struct Case {
        const char* key;
        int value;
    };
    for (const Case& c : {Case{"jinkuang_lv", 18}, Case{"Banghui_kaiqi_lv", 0},
                          Case{"banghuizhan_baoming_days", 24}, Case{"banghuizhan_zhandou_time", 24},
                          Case{"banghuizhan_reward_time", 24}, Case{"yuanbaoshuItemId", -1}}) {
        EXPECT_EQ(ConstReader::intValue(c.key), c.value) << c.key;
    }
    EXPECT_EQ(static_cast<int>(ConstReader::value("boss_jiacheng") * 100), 5);
    // This row's value is just 0; the hours are kept in the desc column.
    EXPECT_EQ(ConstReader::desc("Canbai_time"), "20:00~21:00");
    // Keys without a fallback throw, so a missing row is noticed instead of being taken for 0. The
    // backend key fails here because it belongs to const_backend, a table this test doesn't load.
    EXPECT_THROW(ConstReader::value("FubenCishu"), MissingConstError);
    EXPECT_THROW(ConstReader::desc("jinkuang_lv_missing"), MissingConstError);
    EXPECT_THROW(ConstReader::backendText("add_yongqi"), MissingConstError);
}

TEST_F(LanguageConstTest, BackendConstantsConvertAndTheElementKeysReadEachOneThere) {
    XMLDataManager::parseXml(FixtureTable{{{"id", "add_yongqi"}, {"value", "5"}},
                                          {{"id", "guagualeCount"}, {"value", "3.7"}},
                                          {{"id", "qita_shuxing"}, {"value", "0.1"}},
                                          {{"id", "max_zhuanhua"}, {"value", "0.5"}},
                                          {{"id", "wuxing_butongshuxing"}, {"value", "2"}},
                                          {{"id", "zhuanhuan_cost"}, {"value", "50"}}},
                             "const_backend");
    // The same stored text can be asked for as text, as an integer cut toward zero or as a real
    // number: 3.7 gives 3 and 3.7.
    EXPECT_EQ(ConstReader::backendText("add_yongqi"), "5");
    EXPECT_EQ(ConstReader::backendInt("guagualeCount"), 3);
    EXPECT_DOUBLE_EQ(ConstReader::backendReal("guagualeCount"), 3.7);

    const ConstReader::ElementConversion read = ConstReader::readElementConversion();
    EXPECT_DOUBLE_EQ(read.qita_shuxing, 0.1);
    EXPECT_DOUBLE_EQ(read.max_zhuanhua, 0.5);
    // wuxing_tongshuxing and the four-star keys are missing: only they stay
    // unset, and the price after them is read (a gap must not make it free).
    for (double unset : {read.wuxing_tongshuxing, read.sixing_tongshuxing, read.sixing_butongshuxing})
        EXPECT_TRUE(std::isnan(unset));
    EXPECT_DOUBLE_EQ(read.wuxing_butongshuxing, 2);
    EXPECT_EQ(read.zhuanhuan_cost, 50);
}

TEST_F(LanguageConstTest, TimeWindowCountsTheEndMinuteAndNeverCrossesMidnight) {
    // A fixed zone of UTC+8 without daylight saving; the day is 2024-03-01.
    rt::LocalTime::setTimeZone("CST-8");
    // 1709251200000 is midnight UTC of that day in milliseconds. Local midnight comes eight hours
    // earlier, so eight hours are subtracted. In the zone string the sign runs the other way:
    // POSIX writes zones east of Greenwich with a minus.
    const std::int64_t midnight = 1709251200000 - 8 * 3600000LL;
    auto at = [&](int h, int m, int s) { return midnight + ((h * 60 + m) * 60 + s) * 1000LL; };
    // Ends the test if the zone didn't take effect, since the cases below would then fail for a
    // misleading reason.
    ASSERT_EQ(rt::LocalTime::breakdown(at(20, 0, 0)).hour, 20);
    struct Case {
        const char* desc;
        int h, m, s;
        TimeWindowState state;
    };
    // The window stays open through the whole end minute: 21:00:59 is inside, 21:01:00 is not.
    // Both ends belong to the same day, so for 22:00~02:00 the end at 02:00 has long passed at
    // 23:00, and at 01:00 the start is still to come. Texts without minutes, or empty ones, count
    // as not begun.
    for (const Case& c : {
             Case{"20:00~21:00", 19, 59, 59, TimeWindowState::NotBegun},
             Case{"20:00~21:00", 20, 0, 0, TimeWindowState::Open},
             Case{"20:00~21:00", 21, 0, 0, TimeWindowState::Open},
             Case{"20:00~21:00", 21, 0, 59, TimeWindowState::Open},
             Case{"20:00~21:00", 21, 1, 0, TimeWindowState::Ended},
             Case{"12:30~14:00", 13, 15, 0, TimeWindowState::Open},
             Case{"22:00~02:00", 23, 0, 0, TimeWindowState::Ended},
             Case{"22:00~02:00", 1, 0, 0, TimeWindowState::NotBegun},
             Case{"20~21", 20, 30, 0, TimeWindowState::NotBegun},
             Case{"", 20, 30, 0, TimeWindowState::NotBegun},
         }) {
        EXPECT_EQ(TimeWindow::stateOf(c.desc, at(c.h, c.m, c.s)), c.state)
            << c.desc << " " << c.h << ":" << c.m;
    }
    // The same instant in another zone is another time of day.
    rt::LocalTime::setTimeZone("UTC");
    // 20:30 at UTC+8 is 12:30 in UTC, well before the window. The result depends on the zone set
    // at the time of the call.
    EXPECT_EQ(TimeWindow::stateOf("20:00~21:00", at(20, 30, 0)), TimeWindowState::NotBegun);
}

TEST_F(LanguageConstTest, WheelSlotNamesFollowTheArray) {
    // Each entry is turned into text and put after "mc_", so the number 1 and the string "2" are
    // treated alike and 3.5 keeps its fraction. Unreadable text gives an empty list.
    EXPECT_EQ(ConstReader::wheelSlotNames(R"([1,"2",3.5])"),
              (std::vector<std::string>{"mc_1", "mc_2", "mc_3.5"}));
    EXPECT_TRUE(ConstReader::wheelSlotNames("not json").empty());
}

TEST_F(LanguageConstTest, SwitchesReadTheRegistryOnce) {
    // The name column selects the switch and status sets it. The second row names a switch that
    // doesn't exist and must be passed over without upsetting the others.
    XMLDataManager::parseXml(FixtureTable{{{"id", "1"}, {"name", "Switch_Gonghui"}, {"status", "1"}},
                                          {{"id", "2"}, {"name", "Switch_Nothing"}, {"status", "1"}},
                                          {{"id", "3"}, {"name", "Switch_Yuanbaoshu"}, {"status", "0"}}},
                             "gongneng_kaiguan");
    // The table has to be parsed before this first call, because that is when the switches are
    // filled. Parsing it again further down changes the registry but not the existing instance;
    // SetUp's reset is what lets a test start with new ones.
    util::SwitchManager& switches = util::SwitchManager::getInstance();
    EXPECT_TRUE(switches.Switch_Gonghui);
    EXPECT_FALSE(switches.Switch_Yuanbaoshu);
    EXPECT_TRUE(switches.Switch_Xiaohuoban) << "no row keeps the default";
    XMLDataManager::parseXml(FixtureTable{{{"id", "1"}, {"name", "Switch_Gonghui"}, {"status", "0"}}},
                             "gongneng_kaiguan");
    EXPECT_TRUE(util::SwitchManager::getInstance().Switch_Gonghui) << "never rebuilt";
}

// Rules that a constant drives: each reset of a stage's challenge count costs
// one step of `FubenCishu` more than the last, and a lost fight shows its
// share `Fight_Shibai_Modulus` of the reward, cut toward zero.
TEST(ConstantRules, StageResetPricesStepUpAndDefeatsShowACutShare) {
    // The price is the step times one more than the resets already made: 25 * (3 + 1) = 100. A
    // step of 0 makes every reset free.
    struct Reset {
        int fubenCishu;
        int resetsMade;
        int cash;
    } resets[] = {{10, 0, 10}, {10, 1, 20}, {10, 2, 30}, {25, 3, 100}, {0, 4, 0}};
    for (const auto& r : resets)
        EXPECT_EQ(xmldata::stageResetCash(r.fubenCishu, r.resetsMade), r.cash)
            << r.fubenCishu << " " << r.resetsMade;

    // 7 * 0.3 is about 2.1 and shows 2. The negative case tells cutting from rounding down: -3 *
    // 0.5 = -1.5 becomes -1, where rounding down would give -2.
    struct Defeat {
        int reward;
        double modulus;
        int shown;
    } defeats[] = {{101, 0.5, 50}, {7, 0.3, 2}, {0, 0.5, 0}, {100, 1.0, 100}, {-3, 0.5, -1}, {101, 0.0, 0}};
    for (const auto& d : defeats)
        EXPECT_EQ(xmldata::defeatReward(d.reward, d.modulus), d.shown) << d.reward << " x " << d.modulus;
}

}  // namespace
