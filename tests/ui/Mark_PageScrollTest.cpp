// The page marks: places in the row and the row's centring, the current
// mark, indexes outside the row, the shipped mark art, a second destory.
#include "ui/Mark_PageScroll.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/support/UiFixture.h"

namespace {

using ui::Mark_PageScroll;

class Mark_PageScrollTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Two empty frames give the mark a plain and a current state, and the rectangle gives it a
        // width of 30 for the positions below.
        rt::ClipLibrary::define("Mark30", R"({"frames": [{}, {}],
            "graphics": [{"op": "rect", "x": 0, "y": 0, "width": 30, "height": 10, "fill": "#ffffff"}]})");
    }
    // Lists the frame of each mark in row order, 1 for plain and 2 for current. The name hides
    // UiTest::frames, so a test here that wants to run frames has to qualify the call.
    static std::vector<int> frames(const Mark_PageScroll& row) {
        std::vector<int> out;
        for (const auto& mark : row.marks()) out.push_back(mark->currentFrame());
        return out;
    }
};

TEST_F(Mark_PageScrollTest, MarksStandAtIndexTimesWidthPlusTwentyInACentredRow) {
    Mark_PageScroll marks;
    marks.setBaseData("Mark30", 5);
    ASSERT_EQ(marks.marks().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // For example, mark 3 stands at 3 * 30 + 20 = 110.
        EXPECT_DOUBLE_EQ(marks.marks()[i]->x(), i * 30 + 20);
        EXPECT_DOUBLE_EQ(marks.marks()[i]->y(), 0);
        EXPECT_FALSE(marks.marks()[i]->isPlaying());
    }
    // Shifted left by half its width, the row is centred on the component's own x.
    EXPECT_DOUBLE_EQ(marks.row()->x(), -marks.row()->width() / 2);
    EXPECT_FALSE(marks.mouseChildren());
    EXPECT_EQ(frames(marks), (std::vector<int>{1, 1, 1, 1, 1}));

    struct Case {
        int index;
        std::vector<int> frames;
    };
    // The cases run on the same row one after another, so each also proves that the previous mark
    // was put back. The indexes 5 and -1 lie outside and leave no mark current.
    const Case cases[] = {{2, {1, 1, 2, 1, 1}},
                          {0, {2, 1, 1, 1, 1}},
                          {4, {1, 1, 1, 1, 2}},
                          {5, {1, 1, 1, 1, 1}},
                          {-1, {1, 1, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        marks.changeToMark(c.index);
        EXPECT_EQ(frames(marks), c.frames);
    }

    marks.setBaseData("Mark30", 2);  // a new row replaces the old one
    EXPECT_EQ(marks.numChildren(), 1);
    EXPECT_EQ(marks.marks().size(), 2u);
}

TEST_F(Mark_PageScrollTest, ShippedMarkArtHasAPlainAndACurrentFrameAndDestoryRunsOnce) {
    rt::ClipLibrary::reset();  // the files of assets/clips/, no fixtures
    Mark_PageScroll marks;
    marks.setBaseData(Mark_PageScroll::kMarkClass, 3);
    const auto& mark = marks.marks()[0];
    EXPECT_EQ(mark->totalFrames(), 2);
    EXPECT_GT(mark->width(), 0);
    marks.changeToMark(1);
    EXPECT_EQ(frames(marks), (std::vector<int>{1, 2, 1}));
    EXPECT_DOUBLE_EQ(marks.marks()[2]->x(), 2 * mark->width() + 20);

    marks.destory();
    EXPECT_EQ(marks.numChildren(), 0);
    EXPECT_TRUE(marks.marks().empty());
    EXPECT_FALSE(marks.row());
    // After the first destory there is no row left; both a second one and a change of mark have to
    // pass without creating anything.
    marks.destory();
    marks.changeToMark(0);
    EXPECT_EQ(marks.numChildren(), 0);
}

}  // namespace
