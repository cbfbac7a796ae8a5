#include "global/Util.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(Util::stringFormat("{0}{1}{2}", true, -4, 1e21), "true-41e+21");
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
    auto& recorder = dynamic_cast<global::FlowTextRecorder&>(global::FlowTextService::current());
    EXPECT_EQ(recorder.texts, (std::vector<std::string>{"参数错误", "还需要30级"}));
}

TEST_F(UtilTest, FlowTextRecorderKeepsOnlyTheLatestTexts) {
    global::FlowTextRecorder recorder;
    const std::size_t total = global::FlowTextRecorder::kKept + 10;
    for (std::size_t i = 0; i < total; ++i) recorder.showFlowText(std::to_string(i));
    ASSERT_EQ(recorder.texts.size(), global::FlowTextRecorder::kKept);
    EXPECT_EQ(recorder.texts.front(), "10");
    EXPECT_EQ(recorder.texts.back(), std::to_string(total - 1));
}

TEST_F(UtilTest, TransArgToUrl) {
    EXPECT_EQ(Util::transArgToUrl("http://h/p", {}), "http://h/p");
    EXPECT_EQ(Util::transArgToUrl("http://h/p", {{"a", "1"}, {"b", "x y"}}), "http://h/p?a=1&b=x y");
}

TEST(TextOf, NumbersReadLikeTheGameShowsThem) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{3, "3"},
                 {-0.0, "0"},
                 {0.1, "0.1"},
                 {1.5e-7, "1.5e-07"},
                 {1e20, "100000000000000000000"},
                 {2.0 / 3, "0.6666666666666666"}};
    for (const Case& c : cases) EXPECT_EQ(global::textOf(c.value), c.text) << c.value;
    EXPECT_EQ(global::textOf(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

}  // namespace
