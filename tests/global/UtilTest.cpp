/*
 * Checks how Util builds text: filling numbered placeholders, looking up language entries, showing
 * them as flow text, and adding arguments to a web address. It also checks how numbers are
 * written, which the placeholders rely on. The language table and the flow-text service are
 * installed globally, so the fixture removes both after each test and a test that needs the table
 * installs its own.
 */
#include "global/Util.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "FixtureTables.h"
#include "global/FlowTextService.h"

namespace {

using global::Util;

class UtilTest : public ::testing::Test {
protected:
    void TearDown() override {
        global::TableReader::install(nullptr);
        global::FlowTextService::install(nullptr);
    }
};

TEST_F(UtilTest, StringFormatFillsNumberedPlaceholders) {
    EXPECT_EQ(Util::stringFormat("{0}-{1}", 3, 12), "3-12");
    EXPECT_EQ(Util::stringFormat("{0}/{1}", 7, 10), "7/10");
    EXPECT_EQ(Util::stringFormat("{0}%", 2.5), "2.5%");
    EXPECT_EQ(Util::stringFormat("{0} and {0}", "a"), "a and a");    // filled twice
    EXPECT_EQ(Util::stringFormat("{0} {1} {5}", "x"), "x {1} {5}");  // no argument: stays
    EXPECT_EQ(Util::stringFormat("{0}", "{1}", "b"), "b");           // later index fills earlier text
    EXPECT_EQ(Util::stringFormat("{1}", "x", "{0}"), "{0}");         // earlier index does not come back
    EXPECT_EQ(Util::stringFormat("no placeholders"), "no placeholders");
    // The arguments run together without a gap: true, then -4, then 1 with 21 zeros, since 1e21 is
    // written without an exponent.
    EXPECT_EQ(Util::stringFormat("{0}{1}{2}", true, -4, 1e21), "true-41000000000000000000000");
}

TEST_F(UtilTest, GetLanguageFallsBackToTheKey) {
    // Before any table is installed every key shows itself.
    EXPECT_EQ(Util::getLanguage("error_网络错误"), "error_网络错误");
    auto tables = fixture::Tables::install();
    tables->language["时间天"] = "{0}天";
    EXPECT_EQ(Util::getLanguage("时间天", 3), "3天");
    EXPECT_EQ(Util::getLanguage("第{0}关", 5), "第5关");  // missing key: shown, placeholders filled
}

TEST_F(UtilTest, FlowShowsTheLanguageText) {
    auto tables = fixture::Tables::install();
    tables->language["params error"] = "参数错误";
    Util::flow("params error");
    Util::flow("还需要{0}级", 30);
    // This test installs no service, so current() must supply a recorder by itself; otherwise the
    // cast to a reference throws std::bad_cast.
    auto& recorder = dynamic_cast<global::FlowTextRecorder&>(global::FlowTextService::current());
    EXPECT_EQ(recorder.texts, (std::vector<std::string>{"参数错误", "还需要30级"}));
}

TEST_F(UtilTest, FlowTextRecorderKeepsOnlyTheLatestTexts) {
    global::FlowTextRecorder recorder;
    // Ten more than are kept, so the texts "0" to "9" fall out and "10" becomes the oldest.
    const std::size_t total = global::FlowTextRecorder::kKept + 10;
    for (std::size_t i = 0; i < total; ++i) recorder.showFlowText(std::to_string(i));
    ASSERT_EQ(recorder.texts.size(), global::FlowTextRecorder::kKept);
    EXPECT_EQ(recorder.texts.front(), "10");
    EXPECT_EQ(recorder.texts.back(), std::to_string(total - 1));
}

TEST_F(UtilTest, TransArgToUrl) {
    // With no arguments not even the question mark is added.
    EXPECT_EQ(Util::transArgToUrl("http://h/p", {}), "http://h/p");
    EXPECT_EQ(Util::transArgToUrl("http://h/p", {{"a", "1"}, {"b", "x y"}}), "http://h/p?a=1&b=x%20y");
    // A value or a key cannot add or change members of the query.
    EXPECT_EQ(Util::transArgToUrl("http://h/p", {{"uid", "1&sid=9#x"}, {"a=b", "名"}}),
              "http://h/p?uid=1%26sid%3D9%23x&a%3Db=%E5%90%8D");
    EXPECT_EQ(Util::transArgToUrl("http://h/p", {{"v", "A-z_0.9~"}, {"e", ""}}), "http://h/p?v=A-z_0.9~&e=");
}

TEST(TextOf, NumbersReadLikeTheGameShowsThem) {
    // The shortest digits that read back as the same number, in plain notation.
    struct Case {
        double value;
        const char* text;
    } cases[] = {{3, "3"},
                 {-0.0, "0"},
                 {0.1, "0.1"},
                 {123.456, "123.456"},
                 {-2.5e-3, "-0.0025"},
                 {1e-7, "0.0000001"},
                 {1.5e-7, "0.00000015"},
                 {1e20, "100000000000000000000"},
                 {1.2345e25, "12345000000000000000000000"},
                 {-9007199254740993.0, "-9007199254740992"},
                 {2.0 / 3, "0.6666666666666666"}};
    // The literal -9007199254740993.0 has no exact double and is already ...992 before textOf sees
    // it. Negative zero loses its sign in the text but still passes the read-back, because 0.0 and
    // -0.0 compare equal.
    for (const Case& c : cases) {
        EXPECT_EQ(global::textOf(c.value), c.text) << c.value;
        EXPECT_EQ(std::strtod(global::textOf(c.value).c_str(), nullptr), c.value) << c.value;  // reads back
    }
    const std::string smallest = global::textOf(5e-324);  // the smallest subnormal
    // In plain notation 5e-324 needs 323 zeros between the point and its one digit.
    EXPECT_EQ(smallest, "0." + std::string(323, '0') + "5");
    EXPECT_EQ(std::strtod(smallest.c_str(), nullptr), 5e-324);
    // NaN is kept out of the table because it is unequal to itself and would fail the read-back
    // comparison.
    EXPECT_EQ(global::textOf(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

}  // namespace
