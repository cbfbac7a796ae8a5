// The walk's watch over the countdowns the client shows: the times it reads
// in a text, and the rises it names, which are those the clock going back
// under a countdown makes, not those of a reset or of a time counting up.
#include "CountdownWatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Sprite.h"
#include "runtime/TextField.h"

namespace {

TEST(CountdownWatchTest, ReadsTheFirstTimeInAText) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> seconds;
    };
    // A last group of one digit is not taken into the time: "09:40:5" still gives 9 x 60 + 40 =
    // 580, while "12:5" has no time left. Four digits before the colon or three after it give
    // none.
    for (const Case& c : {Case{"09:40", 580}, Case{"23:59:55", 86395}, Case{"剩余时间：1:05", 65},
                          Case{"123:00:01", 123 * 3600 + 1}, Case{"09:40:5", 580}, Case{"12:5", std::nullopt},
                          Case{"1234:56", std::nullopt}, Case{"3/10", std::nullopt}, Case{"", std::nullopt},
                          Case{"12:345", std::nullopt}, Case{"第2关 00:30", 30}})
        EXPECT_EQ(CountdownWatch::secondsIn(c.text), c.seconds) << c.text;
}

// One text on a root, shown frame by frame at the client's server time.
struct Shown {
    const char* text;
    // NAN stands for a clock that has had no reply yet.
    double clockMs;
};

// Each call builds its own tree and watch, so no case inherits the times of another. The names set
// here form the path under which a rise is reported.
std::vector<std::string> risesOf(const std::vector<Shown>& frames) {
    const auto root = std::make_shared<rt::Sprite>();
    root->setName("scene");
    auto holder = std::make_shared<rt::Sprite>();
    holder->setName("mc_tree");
    root->addChild(holder);
    auto field = std::make_shared<rt::TextField>();
    field->setName("fnt_treeTime");
    holder->addChild(field);
    CountdownWatch watch;
    for (const Shown& frame : frames) {
        // The text goes in before the watch looks, so that it sees the text and the clock of the
        // same frame.
        field->setText(frame.text);
        watch.afterFrame(*root, frame.clockMs);
    }
    return watch.takeRises();
}

TEST(CountdownWatchTest, NamesTheRisesOfTheClockGoingBackAlone) {
    const double t = 1700000000000;
    struct Case {
        const char* what;
        std::vector<Shown> frames;
        std::size_t rises;
    };
    // A rise counts only with the clock going back: 09:40 to 09:59 is 19 s more on a clock 19 s
    // behind, while the harvest's reset rises as the clock moves on 33 ms. In the redrawn case the
    // text rises one frame after the clock fell, so the watch has to remember the fall. A word in
    // between breaks the comparison, and repeated swings of one text give a single rise.
    for (const Case& c : {
             Case{"counting down", {{"09:41", t}, {"09:40", t + 1000}, {"09:39", t + 2000}}, 0},
             Case{"the clock pulled back under it", {{"09:40", t}, {"09:59", t - 19000}}, 1},
             Case{"pulled back, redrawn at the next second",
                  {{"09:40", t + 900}, {"09:40", t - 19000}, {"09:59", t - 18000}},
                  1},
             Case{"hours: a second back", {{"23:59:55", t}, {"23:59:56", t - 1500}}, 1},
             Case{
                 "back and forth", {{"00:51", t}, {"00:48", t + 3000}, {"00:51", t}, {"00:48", t + 3000}}, 1},
             Case{"a reply's latency: a few tenths back", {{"09:40", t}, {"09:41", t - 300}}, 0},
             Case{"reset by a harvest", {{"00:05", t}, {"09:59", t + 33}}, 0},
             Case{"counting up", {{"00:05", t}, {"00:06", t + 1000}, {"00:07", t + 2000}}, 0},
             Case{"a word between", {{"09:40", t}, {"摇钱树", t - 5000}, {"09:59", t - 4000}}, 0},
             Case{"before the clock's first reply", {{"09:40", NAN}, {"09:59", NAN}}, 0},
         })
        EXPECT_EQ(risesOf(c.frames).size(), c.rises) << c.what;
    const std::vector<std::string> named = risesOf({{"09:40", t}, {"09:59", t - 19000}});
    ASSERT_EQ(named.size(), 1u);
    // The 19.0 s is the distance between the two frames' clocks, not the difference of the texts,
    // though here both are 19.
    EXPECT_EQ(named[0], "scene.mc_tree.fnt_treeTime 09:40 -> 09:59 (the clock 19.0 s behind)");
}

TEST(CountdownWatchTest, HiddenTextsAreNotRead) {
    const auto root = std::make_shared<rt::Sprite>();
    auto field = std::make_shared<rt::TextField>();
    root->addChild(field);
    CountdownWatch watch;
    field->setText("09:40");
    watch.afterFrame(*root, 1000000);
    // From here the text rises by 19 s and the clock falls by 100 s, but the field is hidden, so
    // no rise may be named.
    field->setVisible(false);
    field->setText("09:59");
    watch.afterFrame(*root, 900000);
    EXPECT_TRUE(watch.takeRises().empty());
}

}  // namespace
