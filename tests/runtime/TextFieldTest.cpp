/*
 * Drives a text field with plain text or a small HTML subset and reads back the plain text, line
 * count and measured sizes. Sizes are compared with each other or with loose bounds, so the checks
 * do not depend on exact font metrics. Some cases also call the markup parser or the UTF-8 decoder
 * directly to look at their raw results.
 */
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "runtime/Event.h"
#include "runtime/FocusEvent.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/TextEvent.h"
#include "runtime/Utf8.h"

namespace {

TEST(TextField, PlainTextIsLiteralAndMeasured) {
    rt::TextField field;
    field.setText("a < b & c");
    EXPECT_EQ(field.text(), "a < b & c");
    EXPECT_EQ(field.htmlText(), "a &lt; b &amp; c");
    double narrow = field.textWidth();
    EXPECT_GT(narrow, 0);
    rt::TextFormat big;
    big.size = 24;
    field.setDefaultTextFormat(big);
    // Set again after the format, so the check does not rely on a new default reaching text that
    // is already there.
    field.setText("a < b & c");
    EXPECT_GT(field.textWidth(), narrow * 1.5);
    EXPECT_GT(field.textHeight(), 20);
}

TEST(TextField, HtmlSubsetGivesPlainTextAndLines) {
    rt::TextField field;
    field.setMultiline(true);
    // Both forms of br and the raw newline each break a line, giving four lines. The i tag is left
    // open on purpose: its text must still come through.
    field.setHtmlText(
        "<font color=\"#ff0000\">红色</font><br>second<br/>third\nfourth &amp; <b>bold</b><i>x");
    EXPECT_EQ(field.text(), "红色\nsecond\nthird\nfourth & boldx");
    EXPECT_EQ(field.numLines(), 4);
    auto runs = rt::parseHtmlText("<font color='#00ff00'>g</font>n");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, 0x00FF00u);
    EXPECT_FALSE(runs[1].color);
    // A '<' that opens no tag stays in the text as it is.
    EXPECT_EQ(rt::parseHtmlText("1 < 2").at(0).text, "1 < 2");
}

TEST(TextField, NumbersFromMarkupAndFormatsAreHeldToASaneRange) {
    struct Case {
        const char* size;
        std::optional<double> parsed;
    };
    // Finite positive sizes are pulled into the range, so 2e9 gives the maximum and 0.2 the
    // minimum. Zero, negative, non-finite and non-numeric sizes count as not given; 1e400 belongs
    // here because it overflows a double.
    const Case cases[] = {
        {"24", 24},
        {"2e9", rt::kMaxHtmlFontSize},
        {"0.2", rt::kMinHtmlFontSize},
        {"inf", std::nullopt},
        {"1e400", std::nullopt},
        {"nan", std::nullopt},
        {"-5", std::nullopt},
        {"0", std::nullopt},
        {"big", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string html = std::string("<font size=\"") + c.size + "\">字a</font>";
        EXPECT_EQ(rt::parseHtmlText(html).at(0).size, c.parsed);
        rt::TextField field;
        field.setHtmlText(html);
        EXPECT_GT(field.textHeight(), 0);
        EXPECT_TRUE(std::isfinite(field.textWidth()));
    }
    rt::TextField huge;
    huge.setHtmlText("<font size=\"2e9\">a</font>");
    EXPECT_GT(huge.textHeight(), rt::kMaxHtmlFontSize / 2) << "the largest size, not the default";

    // Lengths of a format (clip or code) that no Pango unit can hold.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    rt::TextFormat wild;
    wild.size = 1e300;
    wild.letterSpacing = -1e300;
    wild.leading = nan;
    wild.indent = inf;
    rt::TextField field;
    field.setDefaultTextFormat(wild);
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setWidth(1e12);
    field.setText("ab\ncd");
    EXPECT_TRUE(std::isfinite(field.textWidth()));
    // NaN compares false with any bound, so a plain clamp would let it through; it needs its own
    // check.
    wild.size = nan;
    field.setDefaultTextFormat(wild);
    field.setText("ab");
    EXPECT_GT(field.textHeight(), 0);
}

TEST(TextField, WordWrapBreaksLinesWithinTheBox) {
    rt::TextField field;
    field.setWidth(80);
    field.setHeight(200);
    field.setMultiline(true);
    field.setText("一二三四五六七八九十一二三四五六七八九十");
    EXPECT_EQ(field.numLines(), 1);
    double oneLine = field.textHeight();
    field.setWordWrap(true);
    EXPECT_GT(field.numLines(), 2);
    // The 4 is the margin between box and text, the same one that AutoSizeFollowsText adds back.
    EXPECT_LE(field.textWidth(), 80 - 4);
    EXPECT_GT(field.textHeight(), 2 * oneLine);
    EXPECT_DOUBLE_EQ(field.width(), 80);  // the box keeps its size
}

TEST(TextField, InvalidUtf8IsReplacedBeforeLayout) {
    rt::TextField field;
    // Five bytes are replaced one by one: 0xff, the three bytes of an encoded surrogate, and the
    // NUL. The NUL is appended as a char because a string literal would end there.
    field.setHtmlText(std::string("<b>a\xff</b><font color=\"#ff0000\">\xed\xa0\x80") + '\0' + "z</font>");
    EXPECT_EQ(field.text(), "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz");
    EXPECT_GT(field.textWidth(), 0);
    EXPECT_EQ(rt::decodeUtf8("\xc0\xaf").size(), 2u);  // an overlong '/' is two bad bytes
}

TEST(TextField, AutoSizeFollowsText) {
    rt::TextField field;
    field.setAutoSize(rt::TextFieldAutoSize::LEFT);
    field.setText("一二三四");
    EXPECT_DOUBLE_EQ(field.width(), field.textWidth() + 4);
    EXPECT_DOUBLE_EQ(field.height(), field.textHeight() + 4);

    rt::TextField centred;
    centred.setWidth(200);
    centred.setAutoSize(rt::TextFieldAutoSize::CENTER);
    centred.setText("ab");
    // The box was 200 wide at x 0, so its centre is 100; shrinking to the text must move x to keep
    // it there.
    EXPECT_NEAR(centred.x() + centred.width() / 2, 100, 1e-9);
}

}  // namespace
