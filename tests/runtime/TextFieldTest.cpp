#include "runtime/TextField.h"

#include <gtest/gtest.h>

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
    field.setText("a < b & c");
    EXPECT_GT(field.textWidth(), narrow * 1.5);
    EXPECT_GT(field.textHeight(), 20);
}

TEST(TextField, HtmlSubsetGivesPlainTextAndLines) {
    rt::TextField field;
    field.setMultiline(true);
    field.setHtmlText(
        "<font color=\"#ff0000\">红色</font><br>second<br/>third\nfourth &amp; <b>bold</b><i>x");
    EXPECT_EQ(field.text(), "红色\nsecond\nthird\nfourth & boldx");
    EXPECT_EQ(field.numLines(), 4);
    auto runs = rt::parseHtmlText("<font color='#00ff00'>g</font>n");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, 0x00FF00u);
    EXPECT_FALSE(runs[1].color);
    EXPECT_EQ(rt::parseHtmlText("1 < 2").at(0).text, "1 < 2");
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
    EXPECT_LE(field.textWidth(), 80 - 4);
    EXPECT_GT(field.textHeight(), 2 * oneLine);
    EXPECT_DOUBLE_EQ(field.width(), 80);  // the box keeps its size
}

TEST(TextField, InvalidUtf8IsReplacedBeforeLayout) {
    rt::TextField field;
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
    EXPECT_NEAR(centred.x() + centred.width() / 2, 100, 1e-9);
}

}  // namespace
