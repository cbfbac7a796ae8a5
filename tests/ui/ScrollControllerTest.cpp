/*
 * Checks a scroller in its two modes with a simulated finger on a virtual clock. In grid mode a
 * few cells are reused for many rows; in queue mode the caller hands over its own sprites, which
 * are stacked by height. The offset is 0 at the start and negative further on, so 20 rows of 100
 * in a window of 500 have their lower bound at -1500. The tests follow drags, glides and
 * spring-back through that offset. The drag registry and the guide managers are shared state,
 * which the base fixture resets around each test.
 */
#include "ui/ScrollController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "runtime/MouseEvent.h"
#include "ui/GridView.h"
#include "ui/ScrollFixture.h"

namespace {

using ui::ScrollController;

class ScrollControllerTest : public ScrollTest {
protected:
    // A vertical scroller on a 300 by 500 window at (0, 100).
    std::shared_ptr<ScrollController> scroller(double x = 0) {
        auto position = placeholder(x, 100, 300, 500);
        auto list = std::make_shared<ScrollController>(*position);
        position->addChild(list);
        return list;
    }
    std::shared_ptr<ScrollController> grid(int rows, double x = 0) {
        auto list = scroller(x);
        list->initItemClass(ui::GridItemClass::of<RowCell>(), intRows(rows));
        return list;
    }
    // Rows of 300 by `height` points for queue mode, counting taps.
    static std::shared_ptr<rt::Sprite> row(double height, int* taps = nullptr) {
        auto item = std::make_shared<rt::Sprite>();
        item->graphics().beginFill(0x808080);
        item->graphics().drawRect(0, 0, 300, height);
        item->graphics().endFill();
        if (taps) item->addEventListener(rt::MouseEvent::CLICK, [taps](rt::Event&) { ++*taps; });
        return item;
    }
    static RowCell& cell(const ScrollController& list, std::size_t k) {
        return dynamic_cast<RowCell&>(*list.gridView()->itemArray()[k]);
    }
};

TEST_F(ScrollControllerTest, PastTheStartTheFingerCountsATenthAndTheListSpringsBackExactly) {
    auto list = grid(20);
    down(150, 300);
    // 10 points for the first move and a tenth for each of the nine others: 10 + 9 * 1 = 19.
    for (int i = 1; i <= 10; ++i) move(150, 300 + 10 * i, 30);
    // The first move starts inside the bounds and counts in full.
    EXPECT_DOUBLE_EQ(list->containerDirection(), 19);
    EXPECT_TRUE(list->scrollBar()->visible());
    up(150, 400, 30);
    wait(1000);
    EXPECT_EQ(list->containerDirection(), 0);
    EXPECT_FALSE(list->gliding());
    EXPECT_FALSE(list->scrollBar()->visible());
}

TEST_F(ScrollControllerTest, ALongFrameSpringsBackOntoTheBoundNeverPastIt) {
    auto list = grid(20);
    down(150, 300);
    move(150, 340, 30);
    up(150, 340, 10);
    ASSERT_EQ(list->containerDirection(), 40);
    // 1 % per millisecond over 500 ms would throw the list 160 points past 0.
    runtime->advance(500);
    // One frame gets the whole 500 ms. wait() would split them into steps of about 33 ms, too
    // short to overshoot.
    runtime->frame();
    EXPECT_EQ(list->containerDirection(), 0);
}

TEST_F(ScrollControllerTest, AReleaseGlidesTwoSecondsOverAboutTwoThirdsOfSpeedTimesDuration) {
    auto list = grid(20);
    down(150, 500);
    for (int i = 1; i <= 5; ++i) move(150, 500 - 20 * i, 10);
    up(150, 400, 10);
    // From the next-to-last sample (20 ms before, 20 points away).
    EXPECT_DOUBLE_EQ(list->speed(), -1);
    EXPECT_DOUBLE_EQ(list->containerDirection(), -100);
    wait(1900, 10);
    EXPECT_TRUE(list->gliding());
    wait(200, 10);
    EXPECT_FALSE(list->gliding());
    // Speed -1 over 2000 ms, times two thirds, makes -1333. With the drag that ends near -1433,
    // short of the bound at -1500, so the glide runs its full course.
    EXPECT_NEAR(list->containerDirection(), -100 - 1333, 15);
    EXPECT_FALSE(list->scrollBar()->visible());
}

TEST_F(ScrollControllerTest, ShortOrSmallTouchesGiveNoGlide) {
    struct Case {
        const char* what;
        double travel;
        double ms;
        double rest;
    };
    // A touch of 20 ms or less, a net travel under 10 points; past the start it springs back.
    const Case cases[] = {{"20 ms", -40, 10, -40}, {"9 points", -9, 100, -9}, {"past the start", 40, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = grid(20);
        down(150, 300, 100);
        // The wait is applied to the move and again to the release, so 10 ms make a touch of 20
        // ms, right on the limit.
        move(150, 300 + c.travel, c.ms);
        up(150, 300 + c.travel, c.ms);
        EXPECT_EQ(list->speed(), 0);
        wait(2500);
        EXPECT_EQ(list->containerDirection(), c.rest);
        list->destory();
    }
}

TEST_F(ScrollControllerTest, AListShorterThanItsWindowMovesATenthBothWaysAndRestsAtZero) {
    auto list = grid(3);
    down(150, 300);
    // 300 points of rows in a window of 500 leave no range to scroll, so the first move is damped
    // too: 5 * 10 / 10 = 5. The way back covers 100 points, which takes off 10 and ends at -5.
    for (int i = 1; i <= 5; ++i) move(150, 300 + 10 * i, 30);
    EXPECT_NEAR(list->containerDirection(), 5, 1e-9);
    for (int i = 1; i <= 10; ++i) move(150, 350 - 10 * i, 30);
    EXPECT_NEAR(list->containerDirection(), -5, 1e-9);
    up(150, 250, 30);
    wait(1000);
    EXPECT_EQ(list->containerDirection(), 0);
}

TEST_F(ScrollControllerTest, ADragOfMoreThanFourPointsIsNotATapButThreePointsIs) {
    auto list = scroller();
    int taps = 0;
    auto items = std::make_shared<ScrollController::ItemQueue>();
    for (int i = 0; i < 10; ++i) items->push(row(100, &taps));
    list->initItems(items);
    down(150, 150, 100);
    move(150, 147, 50);
    up(150, 147, 50);
    EXPECT_EQ(taps, 1);
    down(150, 350, 100);
    // The list follows the finger, so the release lands on the row that was pressed; only the
    // distance of 20 points keeps it from counting as a tap.
    move(150, 330, 50);
    up(150, 330, 50);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(list->container()->mouseChildren());
}

TEST_F(ScrollControllerTest, WhileOneScrollerIsHeldAnotherDoesNotMove) {
    auto first = grid(20, 0);
    auto second = grid(20, 320);
    down(150, 300);
    EXPECT_TRUE(ui::ScrollDragRegistry::holds(first.get()));
    // No release came in between: the first list still holds the drag when the second is pressed.
    down(470, 300, 30);
    move(470, 200, 30);
    EXPECT_EQ(second->containerDirection(), 0);
    up(470, 200, 30);
    EXPECT_FALSE(ui::ScrollDragRegistry::anyHeld());
    // Its holder gone, the registry lets the other one drag.
    down(150, 300, 30);
    first->destory();
    EXPECT_FALSE(ui::ScrollDragRegistry::anyHeld());
    down(470, 300, 30);
    move(470, 250, 30);
    EXPECT_EQ(second->containerDirection(), -50);
}

TEST_F(ScrollControllerTest, DuringTheTutorialOrALevelGuideNothingDragsButTapsReachTheRows) {
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "level guide");
        global::PlayerGuideManager::getInstance()._tutorialComplete = !tutorial;
        global::LevelGuideManager::setGuiding(!tutorial);
        auto list = scroller();
        int taps = 0;
        auto items = std::make_shared<ScrollController::ItemQueue>();
        for (int i = 0; i < 10; ++i) items->push(row(100, &taps));
        list->initItems(items);
        down(150, 300, 100);
        move(150, 200, 30);
        EXPECT_EQ(list->containerDirection(), 0);
        EXPECT_FALSE(ui::ScrollDragRegistry::anyHeld());
        // The list did not follow, so this press ends one row above its start and gives no click;
        // only the next one counts.
        up(150, 200, 30);
        down(150, 300, 100);
        up(150, 300, 30);
        EXPECT_EQ(taps, 1);
        list->destory();
    }
}

TEST_F(ScrollControllerTest, QueueModeLaysOutVisibleItemsInOrderAndNeverDestroysThem) {
    auto list = scroller();
    auto items = std::make_shared<ScrollController::ItemQueue>();
    auto a = row(100), b = row(50), hidden = row(70);
    hidden->setVisible(false);
    // Has no size until its on-stage set-up draws it.
    auto late = std::make_shared<rt::Sprite>();
    // The listener captures a raw pointer, since a shared one stored in the item itself would keep
    // it alive for good. The list has to add an item before measuring it, or late would count with
    // a height of 0.
    late->addEventListener(rt::Event::ADDED_TO_STAGE, [raw = late.get()](rt::Event&) {
        if (raw->height() > 0) return;
        raw->graphics().beginFill(0x808080);
        raw->graphics().drawRect(0, 0, 300, 30);
        raw->graphics().endFill();
    });
    a->setName("a");
    b->setName("b");
    late->setName("late");
    for (auto& item : {a, hidden, late, b}) items->push(item);
    list->initItems(items);
    EXPECT_EQ(list->getItemLength(), 3);
    EXPECT_EQ(hidden->parent(), nullptr);
    EXPECT_EQ(late->parent(), list->container().get());
    EXPECT_EQ(late->y(), 100);
    EXPECT_EQ(b->y(), 130);
    EXPECT_EQ(list->containerDistance(), 180);

    // Sorted by name, descending.
    list->setCompareFunc([](const auto& l, const auto& r) { return l->name() > r->name() ? -1 : 1; });
    EXPECT_EQ(list->getRealyItemByIndex(0), late);
    EXPECT_EQ(b->y(), 30);
    EXPECT_EQ(a->y(), 80);

    // The caller's queue is the list; removed items stay alive and undestroyed.
    list->removeItem(late);
    // The queue still holds hidden next to a and b, while getItemLength counts just the items laid
    // out.
    EXPECT_EQ(items->length(), 3u);
    EXPECT_EQ(late->parent(), nullptr);
    EXPECT_EQ(b->y(), 0);
    hidden->setVisible(true);
    list->updateItems();
    EXPECT_EQ(list->getItemLength(), 3);
    EXPECT_EQ(hidden->parent(), list->container().get());

    // An added item that grows tells the list, which lays out again.
    auto grown = row(20);
    list->addItem(grown);
    EXPECT_EQ(list->containerDistance(), 100 + 50 + 70 + 20);
    grown->graphics().drawRect(0, 0, 300, 60);
    rt::Event update(ScrollController::UPDATE);
    grown->dispatchEvent(update);
    EXPECT_EQ(list->containerDistance(), 100 + 50 + 70 + 60);
    EXPECT_TRUE(list->gliding());
    list->destory();
    EXPECT_EQ(items->length(), 4u);
}

TEST_F(ScrollControllerTest, AGridKeepsShowNumPlusTwoCellsOnARingAndReloadsOnlyEnteringRows) {
    auto list = grid(1000);
    const ui::GridView& view = *list->gridView();
    ASSERT_EQ(view.showNum(), 5);
    ASSERT_EQ(view.itemArray().size(), 7u);
    EXPECT_EQ(list->containerDistance(), 100000);
    // totalLoads is static and runs on across tests, so just the difference means something.
    const int before = RowCell::totalLoads;
    list->moveContainer(-100);
    // At offset 0 the seven cells stand for rows -1 to 5. One row further they stand for 0 to 6:
    // row 6 goes into cell 0, which row -1 has left, and the other six keep what they loaded.
    EXPECT_EQ(RowCell::totalLoads - before, 1);
    EXPECT_EQ(cell(*list, (6 + 1) % 7).value, 6);
    // Halves go up: 50 points is the next row already.
    list->moveContainer(-50);
    // moveContainer adds to the offset: -100 and -50 give -150, or 1.5 rows, which rounds up to 2.
    EXPECT_EQ(view.startIndex(), 2);
    list->moveToIndex(500);
    EXPECT_EQ(list->containerDirection(), -50000);
    // One row above the window, the five shown and one below: with 500 at the top that is 499 to
    // 505, beginning in cell 500 % 7 = 3.
    for (int r = 499; r <= 505; ++r) {
        EXPECT_EQ(list->getRealyItemByIndex(r), view.itemArray()[static_cast<std::size_t>((r + 1) % 7)]);
        EXPECT_EQ(cell(*list, static_cast<std::size_t>((r + 1) % 7)).value, r);
    }
    EXPECT_EQ(list->getRealyItemByIndex(498), nullptr);
    EXPECT_EQ(list->getRealyItemByIndex(506), nullptr);
}

TEST_F(ScrollControllerTest, ANullRowHidesItsCellButKeepsItsPlace) {
    auto list = grid(0);
    // RowCell::loadData would throw bad_any_cast on an empty any, so the grid must not load that
    // row, yet its 100 points still count.
    list->setData({std::any(0), std::any(), std::any(2)});
    EXPECT_EQ(list->containerDistance(), 300);
    auto gap = list->getRealyItemByIndex(1);
    EXPECT_FALSE(gap->visible());
    EXPECT_EQ(gap->y(), 100);
    EXPECT_EQ(list->getRealyItemByIndex(2)->y(), 200);
    EXPECT_TRUE(list->getRealyItemByIndex(2)->visible());
}

TEST_F(ScrollControllerTest, SetDataKeepsThePlaceUnlessTheRowsEndBeforeTheWindow) {
    struct Case {
        int rows;
        double offset;
    };
    // From row 5 on, 9 rows still fill four of the five places and the offset stays; 8 rows fill
    // three, and the list goes back to the top.
    for (const Case c : {Case{9, -500}, Case{8, 0}}) {
        SCOPED_TRACE(c.rows);
        auto list = grid(20);
        list->moveToIndex(5);
        list->setData(intRows(c.rows));
        EXPECT_EQ(list->containerDirection(), c.offset);
        EXPECT_EQ(list->gridView()->startIndex(), c.offset == 0 ? 0 : 5);
        list->destory();
    }
}

TEST_F(ScrollControllerTest, MoveToIndexJumpsWithoutClampAndIgnoresIndexesOutsideTheRows) {
    auto list = grid(20);
    list->moveToIndex(20);
    list->moveToIndex(-1);
    EXPECT_EQ(list->containerDirection(), 0);
    list->moveToIndex(19);
    // This is past the bound of -1500, and no glide is started to pull it back.
    EXPECT_EQ(list->containerDirection(), -1900);
    EXPECT_FALSE(list->gliding());
}

TEST_F(ScrollControllerTest, RowsAreReadOnlyInsideTheList) {
    auto list = grid(3);
    EXPECT_EQ(std::any_cast<int>(list->getDataByIndex(2)), 2);
    EXPECT_FALSE(list->getDataByIndex(3).has_value());
    EXPECT_FALSE(list->getDataByIndex(-1).has_value());
    ASSERT_NE(list->getDataArray(), nullptr);
    EXPECT_EQ(list->getDataArray()->size(), 3u);
    auto queue = scroller(320);
    EXPECT_EQ(queue->getDataArray(), nullptr);
    EXPECT_FALSE(queue->getDataByIndex(0).has_value());
}

TEST_F(ScrollControllerTest, GridMisuseThrowsTheGridsErrors) {
    auto list = scroller();
    try {
        list->setData(intRows(3));
        FAIL() << "rows before the cell class";
    } catch (const ui::GridError& e) {
        EXPECT_STREQ(e.what(), "item 类没有赋值");
    }
    // FlatCell draws nothing and measures 0, so the number of cells that fit cannot be worked out.
    // The error comes only with the first real rows, not with the class.
    list->initItemClass(ui::GridItemClass::of<FlatCell>());
    // An empty array measures nothing.
    list->setData({});
    try {
        list->setData(intRows(3));
        FAIL() << "a cell of size 0";
    } catch (const ui::GridError& e) {
        EXPECT_EQ(std::string(e.what()), "item 没有体积 ： FlatCell");
    }
    EXPECT_TRUE(list->gridView()->itemArray().empty());
}

TEST_F(ScrollControllerTest, TheBarIsInForMoreRowsThanCellsAndShowsTheWindowsPlace) {
    auto shortList = grid(5);
    EXPECT_EQ(shortList->scrollBar()->parent(), nullptr);
    auto list = grid(20, 320);
    ASSERT_EQ(list->scrollBar()->parent(), list.get());
    list->moveContainer(-500);
    // view * view / content, at -offset * view / content.
    EXPECT_DOUBLE_EQ(list->scrollBar()->height(), 125);
    EXPECT_DOUBLE_EQ(list->scrollBar()->y(), 125);
    EXPECT_DOUBLE_EQ(list->scrollBar()->x(), 294);
    EXPECT_DOUBLE_EQ(list->scrollBar()->width(), 6);
    // No content: a bar of length 0, nothing infinite.
    list->setData({});
    list->moveContainer(0);
    EXPECT_EQ(list->scrollBar()->height(), 0);
    EXPECT_TRUE(std::isfinite(list->scrollBar()->y()));
}

TEST_F(ScrollControllerTest, AReleaseInTheMillisecondOfTheLastSampleHasSpeedZero) {
    auto list = grid(20);
    down(150, 500);
    move(150, 450, 30);
    // The touch lasts 30 ms and covers over 100 points, so neither limit for short or small
    // touches applies; the speed is 0 because no time passed since the sample.
    move(150, 400, 0);
    up(150, 380, 0);
    EXPECT_EQ(list->speed(), 0);
    wait(300);
    // Two moves of 50; the last 20 points come with the release and are not added.
    EXPECT_EQ(list->containerDirection(), -100);
}

TEST_F(ScrollControllerTest, ComingBackOnStageLaysOutAgainAndRestartsTheGlide) {
    auto list = scroller();
    auto items = std::make_shared<ScrollController::ItemQueue>();
    auto first = row(100), second = row(100);
    items->push(first);
    items->push(second);
    list->initItems(items);
    // Moves past the start without a glide, so the list stays there until something starts one.
    list->moveContainer(40);
    wait(2000);
    EXPECT_EQ(list->containerDirection(), 40);
    auto* holder = list->parent();
    holder->removeChild(*list);
    first->setVisible(false);
    holder->addChild(list);
    EXPECT_TRUE(list->gliding());
    EXPECT_EQ(second->y(), 0);
    wait(1000);
    EXPECT_EQ(list->containerDirection(), 0);
}

TEST_F(ScrollControllerTest, CannotDragAfterSetCannotTuodongButTapsStillArrive) {
    auto list = scroller();
    int taps = 0;
    auto items = std::make_shared<ScrollController::ItemQueue>();
    for (int i = 0; i < 10; ++i) items->push(row(100, &taps));
    list->initItems(items);
    list->setCannotTuodong();
    down(150, 300, 100);
    move(150, 200, 30);
    up(150, 200, 30);
    EXPECT_EQ(list->containerDirection(), 0);
    down(150, 300, 100);
    up(150, 300, 30);
    EXPECT_EQ(taps, 1);
}

TEST_F(ScrollControllerTest, AnItemThatDestroysTheListFromItsTapLeavesNothingBehind) {
    auto list = scroller();
    auto items = std::make_shared<ScrollController::ItemQueue>();
    auto item = row(100);
    std::weak_ptr<ScrollController> weak = list;
    // Capturing by reference adds no owner, so the reset can free the list. It comes last because
    // the two calls before it still go through the pointer.
    item->addEventListener(rt::MouseEvent::CLICK, [&list](rt::Event&) {
        list->destory();
        list->parent()->removeChild(*list);
        list.reset();
    });
    items->push(item);
    list->initItems(items);
    down(150, 150, 100);
    up(150, 150, 30);
    EXPECT_TRUE(weak.expired());
    // The press had made the list the holder; destory has to give that up.
    EXPECT_FALSE(ui::ScrollDragRegistry::anyHeld());
    // Frames go on after the list is gone, so a frame listener left behind would run here.
    wait(100);
}

}  // namespace
