/*
 * Drives a pickable list through a simulated finger and calls from code, and checks the selection,
 * the events and the offset that result. The fixture records select and tap events as strings such
 * as "scroll_select 0 10", which the tests compare in order. Offsets are 0 at the top and negative
 * further down, at 100 points a row. PickCell::movies is shared by all cells, so a test that wants
 * entrance movies sets it before the rows go in. Time passes only through the finger helpers and
 * wait().
 */
#include "ui/ScrollControllerMax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/QorEvent.h"
#include "ui/ScrollFixture.h"

namespace {

using ui::ScrollControllerMax;

class ScrollControllerMaxTest : public ScrollTest {
protected:
    void SetUp() override {
        ScrollTest::SetUp();
        // Static, so it would carry over into the next test.
        PickCell::movies = false;
    }
    void TearDown() override {
        PickCell::movies = false;
        ScrollTest::TearDown();
    }
    // A vertical list on a 300 by 500 window at (0, 100): 5 rows of 100 show.
    std::shared_ptr<ScrollControllerMax> list(int rows, bool moveTop = false) {
        auto l = ScrollControllerMax::create(placeholder(0, 100, 300, 500), ScrollControllerMax::VERTICAL,
                                             moveTop);
        // The class has to come first: setData throws for rows without one.
        l->initClass(ui::GridItemMaxClass::of<PickCell>());
        l->setData(intRows(rows));
        record(*l);
        return l;
    }
    void record(ScrollControllerMax& l) {
        for (const std::string& type : {core::QorEvent::SCROLL_SELECTED, core::QorEvent::SCROLL_TAP})
            l.addEventListener(type, [this](rt::Event& e) {
                const auto& d = std::any_cast<const ui::ScrollSelectData&>(e.data);
                events.push_back(e.type() + " " + std::to_string(d.index) + " " +
                                 std::to_string(std::any_cast<int>(d.data)));
            });
    }
    void tap(double x, double y) {
        down(x, y, 100);
        up(x, y, 30);
    }
    std::vector<std::string> events;
};

TEST_F(ScrollControllerMaxTest, AFirstTapSelectsASecondConfirmsADisabledCellAnswersNothing) {
    auto l = list(0);
    // PickCell disables itself for a negative row, so the middle one takes no tap. The window
    // starts at y 100: 150, 250 and 350 are rows 0, 1 and 2.
    l->setData({std::any(10), std::any(-1), std::any(12)});
    int heardAbove = 0;
    l->parent()->addEventListener(core::QorEvent::SCROLL_SELECTED, [&](rt::Event&) { ++heardAbove; });
    tap(150, 150);
    tap(150, 150);
    tap(150, 250);
    tap(150, 350);
    EXPECT_EQ(events,
              (std::vector<std::string>{"scroll_select 0 10", "scroll_tap 0 10", "scroll_select 2 12"}));
    EXPECT_EQ(heardAbove, 0);
    EXPECT_EQ(l->currentSelectedIndex(), 2);
    EXPECT_EQ(std::any_cast<int>(l->currentSelectedData()), 12);
    EXPECT_TRUE(dynamic_cast<PickCell&>(*l->getRealyItemByIndex(2)).selected());
    EXPECT_FALSE(dynamic_cast<PickCell&>(*l->getRealyItemByIndex(0)).selected());
}

TEST_F(ScrollControllerMaxTest, SetDataClearsTheSelectionSilentlySoSelectingAgainAnnounces) {
    auto l = list(10);
    l->setSelectIndexOrData(0, false);
    l->setSelectIndexOrData(0, false);
    l->setData(intRows(10));
    EXPECT_EQ(l->currentSelectedIndex(), -1);
    l->setSelectIndexOrData(0, false);
    EXPECT_EQ(events, (std::vector<std::string>{"scroll_select 0 0", "scroll_select 0 0"}));
}

TEST_F(ScrollControllerMaxTest, SelectingFromCodeTakesAnIndexInsideTheRowsOrARowValue) {
    auto l = list(10);
    EXPECT_THROW(l->setSelectIndexOrData(10), std::out_of_range);
    EXPECT_THROW(l->setSelectIndexOrData(-1), std::out_of_range);
    // A double is looked up among the row values, while an int is a position. That is why 42.0
    // finds nothing and is ignored, but the int 10 above throws.
    l->setSelectIndexOrData(7.0, false);
    EXPECT_EQ(l->currentSelectedIndex(), 7);
    l->setSelectIndexOrData(42.0);
    l->setSelectIndexOrData(std::string("7"));
    EXPECT_EQ(l->currentSelectedIndex(), 7);
    EXPECT_EQ(events, (std::vector<std::string>{"scroll_select 7 7"}));

    auto words = ScrollControllerMax::create(placeholder(320, 100, 300, 500));
    words->initClass(ui::GridItemMaxClass::of<PickCell>());
    EXPECT_THROW(words->setSelectIndexOrData(0), std::out_of_range);
}

TEST_F(ScrollControllerMaxTest, MovesTweenToTheClampedRowAndAVisibleRowStays) {
    struct Case {
        int rows;
        bool moveTop;
        int row;
        double offset;
    };
    // With 20 rows the lowest offset is 500 - 2000 = -1500, so row 18 stops there and not at
    // -1800. Row 2 is in view from the start and moves to -200 only with moveTop. Three rows fill
    // 300 of 500 points and leave no room to move.
    const Case cases[] = {
        {20, false, 18, -1500}, {20, false, 2, 0}, {20, true, 2, -200}, {3, false, 2, 0}, {3, true, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows to " + std::to_string(c.row));
        auto l = list(c.rows, c.moveTop);
        l->moveViewToIndexOrData(c.row);
        // With moveTop the tween starts even when it has nowhere to go, as for 3 rows, where it
        // runs from 0 to 0.
        EXPECT_EQ(l->moving(), c.offset != 0 || c.moveTop);
        wait(500);
        if (c.offset != 0) {
            // The tween slows towards its end: after half a second row 18 is already between -1350
            // and -1500.
            EXPECT_LT(l->containerDirection(), 0.9 * c.offset);
            EXPECT_GT(l->containerDirection(), c.offset);
        }
        wait(600);
        EXPECT_DOUBLE_EQ(l->containerDirection(), c.offset);
        EXPECT_FALSE(l->moving());
        l->destory();
    }
}

TEST_F(ScrollControllerMaxTest, TheEntranceMovieTakesAllInputAndSelectingWaitsToMove) {
    PickCell::movies = true;
    auto l = list(0);
    l->setData(intRows(20), false, true);
    ASSERT_TRUE(l->gridView()->tweenFlag());
    tap(150, 150);
    down(150, 400, 10);
    move(150, 300, 30);
    up(150, 300, 30);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(l->containerDirection(), 0);
    // The event comes at once; the later call replaces the waiting move.
    l->setSelectIndexOrData(18);
    l->setSelectIndexOrData(12);
    EXPECT_EQ(events, (std::vector<std::string>{"scroll_select 18 18", "scroll_select 12 12"}));
    EXPECT_EQ(l->moveIndex(), 12);
    EXPECT_FALSE(l->moving());
    // 6 cells in view, 0.2 s apart, each lasting 1 s: 2 s in all.
    wait(1600);
    EXPECT_TRUE(l->gridView()->tweenFlag());
    // The tap and drag above used 200 ms, so the check before this wait falls near 1.8 s and the
    // one after it near 2.1 s, on either side of the movie's end.
    wait(300);
    EXPECT_FALSE(l->gridView()->tweenFlag());
    EXPECT_TRUE(l->moving());
    wait(1100);
    EXPECT_DOUBLE_EQ(l->containerDirection(), -1200);
    // At -1200 the point 50 below the window's top shows row 12. It is already selected, so the
    // tap confirms it.
    tap(150, 150);
    EXPECT_EQ(events.back(), "scroll_tap 12 12");
}

TEST_F(ScrollControllerMaxTest, DuringTheTutorialNothingDragsButTapsSelect) {
    global::PlayerGuideManager::getInstance()._tutorialComplete = false;
    auto l = list(20);
    down(150, 400, 100);
    move(150, 300, 30);
    up(150, 300, 30);
    EXPECT_EQ(l->containerDirection(), 0);
    tap(150, 150);
    EXPECT_EQ(events, std::vector<std::string>{"scroll_select 0 0"});
}

TEST_F(ScrollControllerMaxTest, CellsWithoutEntranceTweensPlayNoMovieAndKeepTheirInput) {
    auto l = list(0);
    // The movie is asked for, but enterMovie returns null while movies is off, so there is no
    // tween whose end could give blocked input back.
    l->setData(intRows(20), false, true);
    EXPECT_FALSE(l->gridView()->tweenFlag());
    tap(150, 150);
    EXPECT_EQ(events, std::vector<std::string>{"scroll_select 0 0"});
}

TEST_F(ScrollControllerMaxTest, NoMovieWhileTheListIsScrolledAwayFromTheTop) {
    PickCell::movies = true;
    auto l = list(20);
    l->moveContainer(-700);
    l->setData(intRows(20), false, true);
    EXPECT_FALSE(l->gridView()->tweenFlag());
    // The second argument sends the list back to offset 0, and only there does the movie asked for
    // by the third one start.
    l->setData(intRows(20), true, true);
    EXPECT_EQ(l->containerDirection(), 0);
    EXPECT_TRUE(l->gridView()->tweenFlag());
    // New rows end the running movie at once.
    l->setData(intRows(20));
    EXPECT_FALSE(l->gridView()->tweenFlag());
    EXPECT_TRUE(l->container()->mouseChildren());
}

TEST_F(ScrollControllerMaxTest, EveryReleaseGlidesEvenAFifteenMillisecondFlick) {
    auto l = list(20);
    down(150, 400, 100);
    move(150, 390, 8);
    up(150, 385, 7);
    EXPECT_LT(l->speed(), 0);
    wait(100);
    // The finger itself travelled 15 points, so anything past 16 comes from the glide.
    EXPECT_LT(l->containerDirection(), -16);
    // Released in the millisecond of the last sample: speed 0, nothing infinite.
    wait(3000);
    down(150, 400, 100);
    move(150, 380, 30);
    move(150, 370, 0);
    up(150, 360, 0);
    EXPECT_EQ(l->speed(), 0);
    EXPECT_TRUE(std::isfinite(l->containerDirection()));
}

TEST_F(ScrollControllerMaxTest, ATouchStopsAMoveTweenWhereItIsAndDragsFromThere) {
    auto l = list(20);
    l->moveViewToIndexOrData(18);
    wait(300);
    ASSERT_TRUE(l->moving());
    const double where = l->containerDirection();
    // With 0 ms on the clock the tween gets no time to advance, so the offset can be compared
    // exactly.
    down(150, 400, 0);
    EXPECT_FALSE(l->moving());
    EXPECT_EQ(l->containerDirection(), where);
    move(150, 350, 30);
    EXPECT_DOUBLE_EQ(l->containerDirection(), where - 50);
    // However slow, the release glides on.
    up(150, 350, 200);
    EXPECT_LT(l->speed(), 0);
    EXPECT_TRUE(l->gliding());
}

TEST_F(ScrollControllerMaxTest, ClassAndRowsMisuseThrowTheGridsErrors) {
    auto l = ScrollControllerMax::create(placeholder(0, 100, 300, 500));
    try {
        l->setData(intRows(3));
        FAIL();
    } catch (const ui::GridError& e) {
        EXPECT_STREQ(e.what(), "item 类没有赋值");
    }
    l->initClass(ui::GridItemMaxClass::of<PickCell>());
    try {
        l->initClass(ui::GridItemMaxClass::of<PickCell>());
        FAIL();
    } catch (const ui::GridError& e) {
        EXPECT_STREQ(e.what(), "item 类已经赋值");
    }
}

TEST_F(ScrollControllerMaxTest, ItTakesThePlaceholdersPlaceAndItsBarFollowsTheRule) {
    auto position = placeholder(20, 100, 300, 500);
    // Parent and depth are read first, because create takes the placeholder off its parent and
    // puts the new list at its index.
    auto* view = position->parent();
    const int depth = view->getChildIndex(*position);
    auto l = ScrollControllerMax::create(position);
    EXPECT_EQ(position->parent(), nullptr);
    EXPECT_EQ(view->getChildIndex(*l), depth);
    EXPECT_EQ(l->x(), 20);
    l->initClass(ui::GridItemMaxClass::of<PickCell>());
    l->setData(intRows(5));
    EXPECT_EQ(l->scrollBar()->parent(), nullptr);
    l->setData(intRows(6));
    EXPECT_EQ(l->scrollBar()->parent(), l.get());
    l->moveContainer(-100);
    EXPECT_DOUBLE_EQ(l->scrollBar()->height(), 500.0 * 500 / 600);
}

TEST_F(ScrollControllerMaxTest, DestructionDropsAWaitingMoveAndATapMayDestroyTheList) {
    PickCell::movies = true;
    auto l = list(0);
    l->setData(intRows(20), false, true);
    // Row 15 is out of view, so a move waits for the movie's end. Had destory left it behind, it
    // would start after 2 s, inside the 2.5 s waited below.
    l->setSelectIndexOrData(15);
    l->destory();
    EXPECT_EQ(l->moveIndex(), -1);
    wait(2500);
    EXPECT_EQ(l->containerDirection(), 0);
    EXPECT_FALSE(l->moving());

    PickCell::movies = false;
    auto other = list(10);
    std::weak_ptr<ScrollControllerMax> weak = other;
    // Capturing by reference adds no owner. destory and removeChild still need the object, so
    // reset comes last and drops the test's own pointer while the event is being dispatched. The
    // first tap below selects; the second brings SCROLL_TAP.
    other->addEventListener(core::QorEvent::SCROLL_TAP, [&other](rt::Event&) {
        other->destory();
        other->parent()->removeChild(*other);
        other.reset();
    });
    tap(150, 150);
    tap(150, 150);
    EXPECT_TRUE(weak.expired());
    wait(100);
}

}  // namespace
