/*
 * Drives a horizontal pager with simulated touches and checks which page it settles on. The
 * fixture records each page announcement with its item, and the tests compare that record, the
 * target index and the container's offset, which is minus the page width times the index. The
 * target changes at the release, while the container eases there afterwards, so the tests wait
 * before they read the offset. Further cases cover the ends of the row, progress indicators,
 * removal of pages and the hold a dragged pager keeps against other scrollers.
 */
#include "ui/PageController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/QorEvent.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollFixture.h"

namespace {

using ui::PageController;

class PageControllerTest : public ScrollTest {
protected:
    // A horizontal pager of 640-point pages on a 640 by 300 window at (0, 100).
    std::shared_ptr<PageController> pager(int pages) {
        auto position = placeholder(0, 100, 640, 300);
        auto p = std::make_shared<PageController>(*position, PageController::HORIZONTAL);
        position->addChild(p);
        // Added before initItems, because filling the pager already announces a page.
        p->addEventListener(core::QorEvent::TAB_SELECT, [this](rt::Event& e) {
            const auto& d = std::any_cast<const ui::TabSelectData&>(e.data);
            announced.push_back(d.index);
            items.push_back(d.item);
        });
        auto queue = std::make_shared<PageController::ItemQueue>();
        for (int i = 0; i < pages; ++i) queue->push(page());
        p->initItems(queue);
        return p;
    }
    static std::shared_ptr<rt::Sprite> page() {
        auto item = std::make_shared<rt::Sprite>();
        // Drawn as large as the window, so that one page fills it and the pages lie 640 apart.
        item->graphics().beginFill(0x606060);
        item->graphics().drawRect(0, 0, 640, 300);
        item->graphics().endFill();
        return item;
    }
    // From x = 400, `steps` moves of `each` points (negative: forward), one
    // every `ms`, then the release `ms` later where the finger is.
    void swipe(int steps, double each, double ms, double x = 400, double y = 250) {
        down(x, y, 100);
        for (int i = 0; i < steps; ++i) move(x += each, y, ms);
        up(x, y, ms);
    }
    // The page numbers announced, in order; items holds the matching item for each entry.
    std::vector<int> announced;
    std::vector<std::shared_ptr<rt::DisplayObject>> items;
};

// Slow releases turn the page beyond a fifth of it, 640 / 5 = 128 points, so 100 returns and 150
// turns. Fast ones turn after as little as 10 points. A net travel of 9 is too short, and a touch
// of 20 ms returns even after 60 points.
TEST_F(PageControllerTest, AReleaseTurnsOrReturnsByItsSpeedAndTheFifthOfAPageRule) {
    struct Case {
        const char* what;
        int steps;
        double each;
        double ms;
        int page;
    };
    const Case cases[] = {
        {"slow forward 100", 10, -10, 100, 2}, {"slow forward 150", 15, -10, 100, 3},
        {"slow back 100", 10, 10, 100, 2},     {"slow back 150", 15, 10, 100, 1},
        {"fast forward 10", 2, -5, 10, 3},     {"fast back 10", 2, 5, 10, 1},
        {"slow exactly 10", 2, -5, 100, 2},    {"touch of 20 ms", 1, -60, 10, 2},
        {"net travel 9", 3, -3, 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = pager(5);
        // Starts in the middle of five pages, so that a turn is possible in both directions.
        p->setShowIndex(2);
        wait(1000);
        ASSERT_EQ(p->containerDirection(), -1280);
        // Drops the announcements made while setting up, leaving those of the swipe.
        announced.clear();
        swipe(c.steps, c.each, c.ms);
        EXPECT_EQ(p->_target_index, c.page);
        // One announcement per release, also when the pager returns to the page it came from.
        EXPECT_EQ(announced, std::vector<int>{c.page});
        wait(1500);
        EXPECT_EQ(p->containerDirection(), -640.0 * c.page);
        EXPECT_FALSE(p->gliding());
        p->destory();
    }
}

TEST_F(PageControllerTest, NeverPastTheFirstOrLastPageAndASinglePageAlwaysReturns) {
    struct Case {
        const char* what;
        int pages;
        int from;
        double each;
        bool grid;
    };
    // Each swipe covers 10 points quickly, which turns the page in the test above. Staying put is
    // therefore due to the missing neighbour and not to a weak swipe.
    const Case cases[] = {{"last page forward", 5, 4, -5, false},
                          {"first page back", 5, 0, 5, false},
                          {"single page forward", 1, 0, -5, false},
                          {"single page back", 1, 0, 5, false},
                          {"single grid page", 1, 0, -5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<PageController> p;
        if (c.grid) {
            auto position = placeholder(0, 100, 300, 300);
            p = std::make_shared<PageController>(*position, PageController::HORIZONTAL);
            position->addChild(p);
            p->initItemClass(ui::GridItemClass::of<RowCell>(), intRows(1));
        } else {
            p = pager(c.pages);
        }
        p->setShowIndex(c.from);
        wait(1000);
        // The grid's window is 300 wide, so its swipe has to start at x = 200; the default start
        // at 400 would miss it.
        if (c.grid)
            swipe(2, c.each, 10, 200, 150);
        else
            swipe(2, c.each, 10);
        EXPECT_EQ(p->_target_index, c.from);
        wait(1500);
        EXPECT_EQ(p->containerDirection(), -(c.grid ? 300.0 : 640.0) * c.from);
        p->destory();
    }
}

TEST_F(PageControllerTest, AnnouncementsCarryThePageAndItsItemAndSetTheIndicators) {
    auto indicator = std::make_shared<ui::ProgressManager>();
    auto p = pager(0);
    // No pages: announced once as page 0 with no item, the indicator at 1 of 0.
    EXPECT_EQ(announced, std::vector<int>{0});
    EXPECT_EQ(items.back(), nullptr);
    // Registered while the pager is empty, so the values checked below come from the refill.
    p->registerProgressManager(indicator);
    auto queue = std::make_shared<PageController::ItemQueue>();
    for (int i = 0; i < 3; ++i) queue->push(page());
    announced.clear();
    p->initItems(queue);
    EXPECT_EQ(announced, (std::vector<int>{0, 0}));
    EXPECT_EQ(items.back(), (*queue)[0]);
    // The indicator counts from 1 while pages count from 0: page 0 shows as 1 of 3 and page 2 as
    // 3.
    EXPECT_EQ(indicator->progress(), 1);
    EXPECT_EQ(indicator->devider(), 3);
    p->setIndex(2);
    EXPECT_EQ(items.back(), (*queue)[2]);
    EXPECT_EQ(indicator->progress(), 3);
    // Out-of-range pages are ignored.
    announced.clear();
    p->setShowIndex(7);
    p->setShowIndex(-1);
    // With three pages the last valid index is 2, so 3 is the first one out of range.
    p->setIndex(3);
    EXPECT_TRUE(announced.empty());
    p->destory();
    // Destroying the pager leaves the indicator at its last value.
    EXPECT_EQ(indicator->progress(), 3);
}

TEST_F(PageControllerTest, RemovingTheShownLastPageStepsBackAndEasesExactlyOntoPages) {
    auto p = pager(5);
    p->setShowIndex(4);
    wait(1500);
    EXPECT_EQ(p->containerDirection(), -2560);
    announced.clear();
    // Removes the page being shown. The target steps from 4 to 3 at once and is announced, and the
    // container then eases from -2560 to -1920.
    p->removeItem(p->items()->items().back());
    EXPECT_EQ(p->_target_index, 3);
    EXPECT_EQ(announced.back(), 3);
    wait(1500);
    EXPECT_EQ(p->containerDirection(), -1920);
    // Emptied and refilled, it starts again on page 0.
    while (p->getItemLength() > 0) p->removeItem(p->items()->items().back());
    // Emptying the pager brings the target back to 0, so that the next page added becomes the one
    // shown.
    EXPECT_EQ(p->_target_index, 0);
    p->addItem(page());
    EXPECT_EQ(announced.back(), 0);
}

TEST_F(PageControllerTest, TheBarNeverShowsAndAHeldPagerStopsAnyOtherScroller) {
    auto p = pager(5);
    auto position = placeholder(0, 500, 300, 300);
    // An ordinary scroller below the pager, with enough rows to move if a drag were let through.
    auto other = std::make_shared<ui::ScrollController>(*position);
    position->addChild(other);
    other->initItemClass(ui::GridItemClass::of<RowCell>(), intRows(20));
    // This touch is not released before the second press, so the pager still holds the drag at
    // that time.
    down(400, 250, 100);
    move(300, 250, 30);
    EXPECT_FALSE(p->scrollBar()->visible());
    EXPECT_TRUE(ui::ScrollDragRegistry::holds(p.get()));
    down(150, 700, 30);
    move(150, 600, 30);
    // The 100-point drag on the other scroller has no effect as long as the pager is held.
    EXPECT_EQ(other->containerDirection(), 0);
    up(150, 600, 30);
    // The release gives up the hold, which would otherwise go on blocking other scrollers.
    EXPECT_FALSE(ui::ScrollDragRegistry::anyHeld());
    wait(1500);
    EXPECT_FALSE(p->scrollBar()->visible());
}

}  // namespace
