/*
 * Checks how the banned word list is read, searched and used to star a text, against lists written
 * into the assets of a temporary data folder. The list sits in static state behind
 * ui::CheckBanWords, so the fixture resets it before and after a test, and a test that swaps the
 * file midway must reset again before the new content counts. The last test does without the
 * fixture and reads the list kept in the source tree.
 */
#include "ui/CheckBanWords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/support/TempDataDir.h"

namespace {

using Words = std::vector<std::string>;

class CheckBanWordsTest : public ::testing::Test {
protected:
    void SetUp() override { ui::CheckBanWords::reset(); }
    void TearDown() override { ui::CheckBanWords::reset(); }

    // The stream is a temporary, closed at the end of the statement, so the next check reads a
    // complete file. Binary mode keeps CR LF as written.
    void ship(const std::string& file) {
        std::ofstream(data.path / "assets" / "EmbedData_wc", std::ios::binary | std::ios::trunc) << file;
    }

    rt::test::TempDataDir data;
};

TEST_F(CheckBanWordsTest, ListDropsTheMarkAndEveryCrAndKeepsEachWordOnceInFileOrder) {
    struct Case {
        const char* label;
        std::string file;
        Words words;
    };
    // The empty word comes from the blank line. An empty piece after a final newline would be a
    // repeat of it, so lists with and without that newline give the same five words.
    const Words words{"STRING", "屏蔽字", "外挂", "", "cheat"};
    // Dropping a CR inside a word joins its two sides. The last literal is split because b is a
    // hex digit and would be read into the \xBF escape.
    for (const Case& c : {
             Case{"LF", "\xEF\xBB\xBFSTRING\n屏蔽字\n外挂\n\ncheat\n", words},
             Case{"CR LF", "\xEF\xBB\xBFSTRING\r\n屏蔽字\r\n外挂\r\n\r\ncheat\r\n", words},
             Case{"mixed, stray CRs", "\xEF\xBB\xBFSTRING\r\n屏蔽字\n外\r挂\n\ncheat\r", words},
             Case{"duplicates", "\xEF\xBB\xBFSTRING\n屏蔽字\n外挂\n\nSTRING\ncheat\n外挂\n\n屏蔽字", words},
             Case{"no mark", "STRING\n屏蔽字\n外挂\n\ncheat", words},
             Case{"mark not leading",
                  "a\n\xEF\xBB\xBF"
                  "b",
                  {"a",
                   "\xEF\xBB\xBF"
                   "b"}},
         }) {
        ui::CheckBanWords::reset();
        ship(c.file);
        EXPECT_EQ(ui::CheckBanWords::words(), c.words) << c.label;
    }
}

TEST_F(CheckBanWordsTest, IsBadFindsListedWordsExactlyAndCaseSensitively) {
    // The blank line lists the empty word, which occurs in any text; "hello" staying false shows
    // that it is skipped.
    ship("\xEF\xBB\xBFSTRING\r\n屏蔽字\nCheat\n\n外挂\n𝄞\n");
    struct Case {
        const char* text;
        bool bad;
    };
    for (const Case& c : {
             Case{"", false},  // the empty word is skipped
             Case{"hello", false},
             Case{"a STRING here", true},  // the marker line is a word
             Case{"a string here", false},
             Case{"xCheaty", true},
             Case{"cheat", false},  // only the variants the list holds
             Case{"CHEAT", false},
             Case{"Ｃｈｅａｔ", false},  // no width folding
             Case{"Che at", false},
             Case{"用外挂的人", true},
             Case{"外 挂", false},
             Case{"音乐𝄞", true},
             Case{"屏蔽", false},
         })
        EXPECT_EQ(ui::CheckBanWords::isBad(c.text), c.bad) << c.text;
}

TEST_F(CheckBanWordsTest, CheckStarsEachOccurrenceWithOneStarPerUtf16Unit) {
    // "**c" can match only stars left by an earlier word: abcc becomes ***c through abc, then its
    // last three characters match and give ****. In the other order it would stay ***c.
    ship("abc\n**c\n外挂\n𝄞\n\n");
    struct Case {
        const char* text;
        const char* starred;
    };
    for (const Case& c : {
             Case{"", ""},
             Case{"clean text", "clean text"},
             Case{"用外挂外挂了", "用****了"},
             Case{"a𝄞b", "a**b"},   // one character, two units
             Case{"abcc", "****"},  // later words match the text as starred so far
             Case{"abcabc", "******"},
         })
        EXPECT_EQ(ui::CheckBanWords::check(c.text), c.starred) << c.text;
}

TEST_F(CheckBanWordsTest, ListIsReadOnTheFirstCheckAndKeptUntilReset) {
    // Nothing is read before a check: a missing file fails only the check,
    // and a failed read is tried again.
    ui::CheckBanWords::reset();
    EXPECT_THROW(ui::CheckBanWords::isBad("x"), std::runtime_error);
    // The failed read left no list behind, so the next check reads this file without a reset.
    ship("old\n");
    EXPECT_TRUE(ui::CheckBanWords::isBad("old"));
    ship("new\n");
    EXPECT_TRUE(ui::CheckBanWords::isBad("old"));
    EXPECT_EQ(ui::CheckBanWords::check("new"), "new");
    ui::CheckBanWords::reset();
    EXPECT_FALSE(ui::CheckBanWords::isBad("old"));
    EXPECT_TRUE(ui::CheckBanWords::isBad("new"));
}

TEST(CheckBanWordsShipped, ShippedListHasTheMarkerLinesFirstAndNoRepeats) {
    rt::test::TempDataDir data;
    rt::AppFolders::instance().configure(data.path / "data", std::string(CLIENT_SOURCE_DIR) + "/assets");
    ui::CheckBanWords::reset();
    const Words words = ui::CheckBanWords::words();
    ASSERT_GE(words.size(), 3u);
    EXPECT_EQ(words[0], "STRING");
    EXPECT_EQ(words[1], "屏蔽字");
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size());
    for (const std::string& word : words) EXPECT_EQ(word.find('\r'), std::string::npos) << word;
    EXPECT_TRUE(ui::CheckBanWords::isBad("要不要开外挂"));
    EXPECT_FALSE(ui::CheckBanWords::isBad("今天一起打副本吧"));
    ui::CheckBanWords::reset();
}

}  // namespace
