// Tab pages in a container: nothing before the first choice, the old page's
// "onRemove" before the new page's "onAdd", the focused tab chosen again
// calls neither, unknown buttons and missing pages refused, destory empties.
#include "ui/TabController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "ui/Button.h"
#include "ui/support/UiFixture.h"

namespace {

using ui::Button;
using ui::TabController;

// The buttons are 100 wide and 120 apart, so button i has its centre at (50 + 120 i, 120), the
// point tap() uses: 50, 170 and 290 across.
constexpr const char* kTabs = R"({"children": [
    {"kind": "button", "name": "btn_a", "x": 0, "y": 100, "width": 100, "height": 40},
    {"kind": "button", "name": "btn_b", "x": 120, "y": 100, "width": 100, "height": 40},
    {"kind": "button", "name": "btn_c", "x": 240, "y": 100, "width": 100, "height": 40}]})";

// Pairs three buttons with three pages. The log keeps the order of the callbacks, while shown()
// reads the container itself, so a test can tell a page that was announced from one that is really
// there.
class TabControllerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        rt::ClipLibrary::define("TabRow", kTabs);
        host = rt::ClipLibrary::create("TabRow");
        runtime->stage().addChild(host);
        for (const char* name : {"btn_a", "btn_b", "btn_c"}) {
            buttons.push_back(Button::create(host->getChildByName<rt::MovieClip>(name)));
            pages.push_back(std::make_shared<rt::Sprite>());
            // Index 4 is the letter after "btn_", so "btn_a" goes with "page_a".
            pages.back()->setName(std::string("page_") + name[4]);
        }
        container = std::make_shared<rt::Sprite>();
        host->addChild(container);
        tabs = std::make_shared<TabController>(container);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            TabController::Params params;
            params.onAdd = [this](const std::shared_ptr<rt::DisplayObject>& page) {
                log.push_back("add " + page->name());
            };
            params.onRemove = [this](const std::shared_ptr<rt::DisplayObject>& page) {
                log.push_back("remove " + page->name());
            };
            // The third tab gets empty callbacks, so page_c never appears in the log even when it
            // is shown.
            EXPECT_TRUE(tabs->registerTab(buttons[i], pages[i], i == 2 ? TabController::Params{} : params));
        }
    }
    void TearDown() override {
        // The pointer is null after the test whose callback drops the controller. Another test has
        // already destroyed it by now, so a repeated destory() must do no harm.
        if (tabs) tabs->destory();
        for (auto& b : buttons) b->destory();
        UiTest::TearDown();
    }
    void tap(int i) {
        runtime->pointerDown(50 + 120 * i, 120);
        frames(1);
        runtime->pointerUp(50 + 120 * i, 120);
        frames(1);
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& child : container->children()) out.push_back(child->name());
        return out;
    }

    std::shared_ptr<rt::MovieClip> host;
    std::vector<std::shared_ptr<Button>> buttons;
    std::vector<std::shared_ptr<rt::Sprite>> pages;
    std::shared_ptr<rt::Sprite> container;
    std::shared_ptr<TabController> tabs;
    std::vector<std::string> log;
};

TEST_F(TabControllerTest, ShowsNothingBeforeTheFirstChoiceThenSwapsPagesRemoveBeforeAdd) {
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(tabs->focused());
    EXPECT_TRUE(tabs->selectTab(*buttons[0]));
    EXPECT_EQ(shown(), std::vector<std::string>{"page_a"});
    EXPECT_TRUE(buttons[0]->isSelected());

    tap(1);
    EXPECT_EQ(shown(), std::vector<std::string>{"page_b"});
    EXPECT_FALSE(buttons[0]->isSelected());
    EXPECT_TRUE(buttons[1]->isSelected());
    // The first choice has no old page and logs only an add; the second logs the removal of page_a
    // before page_b is added.
    EXPECT_EQ(log, (std::vector<std::string>{"add page_a", "remove page_a", "add page_b"}));

    log.clear();
    tap(1);
    // Choosing the focused tab by code returns true although nothing changes, so the result means
    // that the tab is known, not that a page was swapped.
    EXPECT_TRUE(tabs->selectTab(*buttons[1]));
    EXPECT_TRUE(log.empty()) << "the focused tab again calls neither";
    EXPECT_EQ(shown(), std::vector<std::string>{"page_b"});

    tap(2);  // a tab without callbacks
    EXPECT_EQ(shown(), std::vector<std::string>{"page_c"});
    // Leaving page_b still calls its own onRemove, although the page that comes next has no
    // callbacks.
    EXPECT_EQ(log, std::vector<std::string>{"remove page_b"});
    EXPECT_EQ(tabs->focused(), buttons[2]);
}

TEST_F(TabControllerTest, RefusesUnknownButtonsAndMissingPagesAndDestoryEmptiesTheContainer) {
    auto stranger = std::make_shared<Button>(rt::ClipLibrary::create("TabRow"), nullptr);
    EXPECT_FALSE(tabs->selectTab(*stranger));
    EXPECT_FALSE(tabs->registerTab(stranger, nullptr));
    // Asked again to show that the refused registration left no entry behind.
    EXPECT_FALSE(tabs->selectTab(*stranger));
    EXPECT_FALSE(tabs->focused());

    tabs->selectTab(*buttons[0]);
    tabs->destory();
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(tabs->container());
    // The button itself is still alive and takes the tap; only the controller must have stopped
    // listening.
    tap(1);
    EXPECT_FALSE(buttons[1]->isSelected()) << "a destroyed controller hears no taps";
    EXPECT_FALSE(tabs->selectTab(*buttons[1]));
    EXPECT_FALSE(tabs->registerTab(buttons[1], pages[1]));
    // This button is not in the fixture's list, so TearDown would not destroy it.
    stranger->destory();
}

TEST_F(TabControllerTest, CallbackThatDropsTheControllerEndsTheChoiceSafely) {
    TabController::Params params;
    // Destroys the controller and gives up the fixture's reference while the controller is still
    // in the middle of a change of tabs.
    params.onRemove = [this](const std::shared_ptr<rt::DisplayObject>&) {
        tabs->destory();
        tabs.reset();
    };
    // The button is already registered; registering it again is accepted, and the new onRemove is
    // the one that runs.
    ASSERT_TRUE(tabs->registerTab(buttons[0], pages[0], params));
    tap(0);
    // Leaving page_a runs the callback, and the change must end there: page_b is not added and
    // btn_b is not selected.
    tap(1);
    EXPECT_FALSE(tabs);
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(buttons[1]->isSelected());
}

}  // namespace
