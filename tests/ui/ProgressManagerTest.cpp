// Progress bars: the bar's frame for the ratio, the three text formats, the
// red of the limit and supply modes written only on a change, the full value
// of 0 and the negative full value.
#include "ui/ProgressManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/TextInterface.h"
#include "ui/support/UiFixture.h"

namespace {

using ui::ProgressManager;

// The colour the fake field starts with and also reports as its default, so a manager that sees no
// reason for red has nothing to write.
constexpr std::uint32_t kEditorColor = 0x33CC66;

// A text that counts the colour writes.
class FakeText : public ui::TextInterface {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& value) override { text_ = value; }
    std::uint32_t textColor() const override { return color_; }
    // Each call counts, even one that sets the colour already there, so needless writes show up in
    // the counter.
    void setTextColor(std::uint32_t rgb) override {
        color_ = rgb;
        ++colorWrites;
    }
    std::uint32_t defaultColor() const override { return kEditorColor; }
    std::string defaultText() const override { return "0/0"; }

    int colorWrites = 0;

private:
    // Starts empty rather than as "0/0", so a count found here was written by the manager.
    std::string text_;
    std::uint32_t color_ = kEditorColor;
};

class ProgressManagerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        std::string frames;
        // Ten empty frames are enough, since only the frame number is looked at. With ten of them
        // the expected frame is simply the ratio times 10, rounded down.
        for (int i = 0; i < 10; ++i) frames += i ? ",{}" : "{}";
        rt::ClipLibrary::define("Bar10", R"({"frames": [)" + frames + "]}");
        bar = rt::ClipLibrary::create("Bar10");
        text = std::make_shared<FakeText>();
    }

    std::shared_ptr<rt::MovieClip> bar;
    std::shared_ptr<FakeText> text;
};

TEST_F(ProgressManagerTest, BarShowsTheFloorOfRatioTimesFramesAndFrameOneForNothing) {
    // A manager without a text is allowed in the normal mode. The constructor already applies 0 of
    // 1 and stops the clip.
    ProgressManager progress(bar);
    EXPECT_EQ(bar->currentFrame(), 1) << "value 0 of 1 at construction";
    EXPECT_FALSE(bar->isPlaying());
    struct Case {
        int value, full;
        int frame;
        double ratio;
    };
    // 19 of 20 gives 9.5 and so frame 9: the last frame is kept for a full bar. A product below 1
    // is raised to frame 1, since frames count from 1. The ratio is held between 0 and 1, so 12 of
    // 10 and -4 of 10 land on the ends, and a full value of 0 counts as full.
    const Case cases[] = {
        {0, 10, 1, 0.0},   {1, 10, 1, 0.1},  {3, 10, 3, 0.3}, {19, 20, 9, 0.95}, {10, 10, 10, 1.0},
        {12, 10, 10, 1.0}, {-4, 10, 1, 0.0}, {5, 0, 10, 1.0}, {0, 0, 10, 1.0},
    };
    // One manager runs through all the cases, so each starts from the state the last one left.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.full));
        progress.setDevider(c.full);
        progress.setProgress(c.value);
        EXPECT_EQ(bar->currentFrame(), c.frame);
        EXPECT_DOUBLE_EQ(progress.ratio(), c.ratio);
    }
}

TEST_F(ProgressManagerTest, FormatsGiveCountPercentageOrValueAndNothingAtAFullValueOfZero) {
    struct Case {
        int value, full;
        std::string count, percent, alone;
    };
    // Percentages are rounded, with halves going up: 1 of 8 is 12.5 and reads 13%. Unlike the bar
    // they are not capped, so 12 of 10 reads 120%. A full value of 0 gives an empty string in each
    // format.
    const Case cases[] = {
        {3, 10, "3/10", "30%", "3"}, {12, 10, "12/10", "120%", "12"}, {1, 3, "1/3", "33%", "1"},
        {2, 3, "2/3", "67%", "2"},   {1, 8, "1/8", "13%", "1"},       {5, 0, "", "", ""},
        {0, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.full));
        EXPECT_EQ(ProgressManager::defaultText(c.value, c.full), c.count);
        EXPECT_EQ(ProgressManager::percentText(c.value, c.full), c.percent);
        EXPECT_EQ(ProgressManager::progressText(c.value, c.full), c.alone);
    }

    ProgressManager counted(nullptr, text);  // a text without a format shows the count
    counted.setDevider(10);
    counted.setProgress(7);
    EXPECT_EQ(text->text(), "7/10");
    auto other = std::make_shared<FakeText>();
    // Text and bar round differently for the same value: 2 of 3 reads 67%, but 6.67 of ten frames
    // is frame 6.
    ProgressManager loading(bar, other, ProgressManager::NORMAL, &ProgressManager::percentText);
    loading.setDevider(3);
    loading.setProgress(2);
    EXPECT_EQ(other->text(), "67%");
    EXPECT_EQ(bar->currentFrame(), 6);
}

TEST_F(ProgressManagerTest, LimitAndSupplyTurnRedOnTheirSideAndWriteTheColourOnlyOnAChange) {
    struct Case {
        int mode;
        int value, full;
        std::uint32_t color;
    };
    // LIMIT is red only above the full value and SUPPLY only below it, so at 10 of 10 both keep
    // the field's own colour. NORMAL ignores the comparison, even at 12 of 10.
    const Case cases[] = {
        {ProgressManager::LIMIT, 12, 10, ProgressManager::kWarningColor},
        {ProgressManager::LIMIT, 10, 10, kEditorColor},
        {ProgressManager::LIMIT, 7, 10, kEditorColor},
        {ProgressManager::SUPPLY, 12, 10, kEditorColor},
        {ProgressManager::SUPPLY, 10, 10, kEditorColor},
        {ProgressManager::SUPPLY, 7, 10, ProgressManager::kWarningColor},
        {ProgressManager::NORMAL, 12, 10, kEditorColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + ": " + std::to_string(c.value) + " of " +
                     std::to_string(c.full));
        auto field = std::make_shared<FakeText>();
        ProgressManager progress(nullptr, field, c.mode);
        progress.setDevider(c.full);
        progress.setProgress(c.value);
        EXPECT_EQ(field->textColor(), c.color);
        EXPECT_EQ(field->text(), std::to_string(c.value) + "/" + std::to_string(c.full));
    }

    ProgressManager limit(nullptr, text, ProgressManager::LIMIT);
    EXPECT_EQ(text->colorWrites, 0) << "0 of 1 keeps the editor colour: nothing written";
    // 11, 15 and 20 are all over the limit of 10, so only the first writes red. Going to 3 writes
    // the default colour back, and 4 changes nothing, which makes two writes in all.
    limit.setDevider(10);
    limit.setProgress(11);
    limit.setProgress(15);
    limit.setProgress(20);
    EXPECT_EQ(text->colorWrites, 1) << "red once, not on every set";
    limit.setProgress(3);
    limit.setProgress(4);
    EXPECT_EQ(text->colorWrites, 2);
    EXPECT_EQ(text->textColor(), kEditorColor);
}

TEST_F(ProgressManagerTest, NegativeFullValueIsZeroAndTheModesNeedATextAndDestoryDropsEverything) {
    ProgressManager progress(bar, text);
    progress.setProgress(4);
    // The new full value takes effect at once, without another setProgress. The text is the
    // telling check: it goes from 4 of 1 to empty, while the bar was already on its last frame.
    progress.setDevider(-5);
    EXPECT_EQ(progress.devider(), 0);
    EXPECT_EQ(bar->currentFrame(), 10) << "a full value of 0 is a full bar";
    EXPECT_EQ(text->text(), "");

    // The bar is valid in these calls, so the missing text alone is what is refused; the third has
    // a text but an unknown mode.
    EXPECT_THROW(ProgressManager(bar, nullptr, ProgressManager::LIMIT), std::invalid_argument);
    EXPECT_THROW(ProgressManager(bar, nullptr, ProgressManager::SUPPLY), std::invalid_argument);
    EXPECT_THROW(ProgressManager(bar, text, 4), std::invalid_argument);

    // Destroying only drops the manager's pointers. The test holds the clip and the text itself,
    // so it can see that later calls leave them alone.
    progress.destory();
    EXPECT_FALSE(progress.bar());
    EXPECT_FALSE(progress.text());
    progress.setDevider(10);
    progress.setProgress(1);
    // 1 of 10 would show frame 1, so staying on frame 10 proves that the clip was not touched. The
    // manager still stores the value.
    EXPECT_EQ(bar->currentFrame(), 10) << "a destroyed bar is left as it was";
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(progress.progress(), 1);
}

}  // namespace
