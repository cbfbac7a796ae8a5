// Tab pages built anew on every switch: the first page only once the owner
// asks, a new page also for the page shown, the old page cleared, a refusing
// check leaving the page and the signal alone, update and destory.
#include "ui/LabelSwitch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "ui/Button.h"
#include "ui/Panel_Base.h"
#include "ui/Position.h"
#include "ui/support/UiFixture.h"

namespace {

using ui::Button;
using ui::LabelSwitch;

// Two tabs of 100 by 40, placed 120 apart, and a placeholder that marks where the pages go. The
// tap helper relies on these positions.
constexpr const char* kHost = R"({"children": [
    {"kind": "button", "name": "btn_world", "x": 0, "y": 100, "width": 100, "height": 40},
    {"kind": "button", "name": "btn_guild", "x": 120, "y": 100, "width": 100, "height": 40},
    {"kind": "bitmap", "name": "pos_panel", "x": 0, "y": 200, "width": 400, "height": 300}]})";

// Counts what happens to the pages of both classes.
struct PanelLog {
    int built = 0;
    int cleared = 0;
    int updated = 0;
};
// Shared by both panel classes because the switch constructs the pages itself and leaves the test
// no chance to hand them a counter. SetUp zeroes it for each test.
PanelLog panelLog;

// A page that counts its construction, clearing and updates. clear() still calls the base version,
// so the page is really taken down as well as counted.
struct WorldPanel : ui::Panel_Base {
    WorldPanel() { ++panelLog.built; }
    std::string panelClassName() const override { return "PanelArt"; }
    void clear() override {
        ++panelLog.cleared;
        Panel_Base::clear();
    }
    void update() override { ++panelLog.updated; }
};
// Inherits the counting, which also means that a guild page passes a cast to WorldPanel. Telling
// the two apart takes a second cast to GuildPanel.
struct GuildPanel : WorldPanel {};

class LabelSwitchTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        panelLog = {};
        // Both clips have to be defined before the host is created and before a page asks for its
        // art by name.
        rt::ClipLibrary::define("SwitchHost", kHost);
        rt::ClipLibrary::define(
            "PanelArt",
            R"({"graphics": [{"op": "rect", "x": 0, "y": 0, "width": 50, "height": 50, "fill": "#808080"}]})");
        host = rt::ClipLibrary::create("SwitchHost");
        runtime->stage().addChild(host);
        // The order matters: button 0 belongs to the world page and button 1 to the guild page,
        // matching the class list in make().
        for (const char* name : {"btn_world", "btn_guild"})
            buttons.push_back(Button::create(host->getChildByName<rt::MovieClip>(name)));
        placeholder = ui::Position::wrap(*host->getChildByName("pos_panel"));
    }
    void TearDown() override {
        // The buttons are destroyed before the base fixture tears down.
        for (auto& b : buttons) b->destory();
        UiTest::TearDown();
    }
    // Hits the middle of tab i: for i = 1 the point is (170, 120), inside the button that spans x
    // 120 to 220 and y 100 to 140.
    void tap(int i) {
        runtime->pointerDown(50 + 120 * i, 120);
        frames(1);
        runtime->pointerUp(50 + 120 * i, 120);
        frames(1);
    }
    // Pairs buttons, page classes and checks by index. The checks may be left out, and a null
    // entry lets its tab switch freely. The added listener records each announced class by name,
    // in order.
    std::shared_ptr<LabelSwitch> make(std::vector<LabelSwitch::Check> checks = {}) {
        auto made =
            std::make_shared<LabelSwitch>(placeholder, buttons, std::vector{world, guild}, std::move(checks));
        made->switch_SN.add(
            [this](LabelSwitch::PanelClass c) { switched.push_back(c == world ? "world" : "guild"); });
        return made;
    }

    std::shared_ptr<rt::MovieClip> host;
    std::vector<std::shared_ptr<Button>> buttons;
    std::shared_ptr<ui::Position> placeholder;
    LabelSwitch::PanelClass world = ui::viewClass<WorldPanel, ui::Panel_Base>();
    LabelSwitch::PanelClass guild = ui::viewClass<GuildPanel, ui::Panel_Base>();
    std::vector<std::string> switched;
};

TEST_F(LabelSwitchTest, BuildsAPageOnEveryChangeAlsoForThePageShown) {
    auto tabs = make();
    EXPECT_FALSE(tabs->shownPanel()) << "nothing until the owner shows the first page";
    EXPECT_EQ(placeholder->numChildren(), 0);
    tabs->changeShowPanel(world);
    auto first = tabs->shownPanel();
    ASSERT_TRUE(first);
    // Both casts are needed, because a guild page would satisfy the first one too.
    EXPECT_TRUE(std::dynamic_pointer_cast<WorldPanel>(first) &&
                !std::dynamic_pointer_cast<GuildPanel>(first));
    EXPECT_EQ(placeholder->numChildren(), 1);
    EXPECT_EQ(placeholder->getChildAt(0), first->panelContainer());
    EXPECT_TRUE(buttons[0]->isSelected());

    tabs->changeShowPanel(world);
    EXPECT_NE(tabs->shownPanel(), first) << "the shown class is built anew";
    EXPECT_EQ(panelLog.built, 2);
    EXPECT_EQ(panelLog.cleared, 1);
    // The replaced page's container is off the display tree, though the test still holds the page
    // itself.
    EXPECT_FALSE(first->panelContainer()->parent());

    tap(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<GuildPanel>(tabs->shownPanel()));
    // One child means that the new page replaced the old one instead of being laid over it.
    EXPECT_EQ(placeholder->numChildren(), 1);
    EXPECT_TRUE(buttons[1]->isSelected());
    EXPECT_FALSE(buttons[0]->isSelected());
    // The signal is sent for the repeated world page as well, so listeners hear about rebuilds and
    // not just about changes of class.
    EXPECT_EQ(switched, (std::vector<std::string>{"world", "world", "guild"}));

    tabs->update();
    // Three pages have been built by now, but a single update is counted: it reaches the page
    // shown and not the earlier ones.
    EXPECT_EQ(panelLog.updated, 1);
    tabs->destory();
    EXPECT_FALSE(tabs->shownPanel());
    EXPECT_EQ(placeholder->numChildren(), 0);
    // Three pages built and three cleared: two when they were replaced and the last one by
    // destory.
    EXPECT_EQ(panelLog.cleared, 3);
    EXPECT_EQ(tabs->switch_SN.numListeners(), 0u);
    tap(0);
    EXPECT_EQ(panelLog.built, 3) << "a destroyed switch hears no taps";
    // With no page left an update does nothing, so the count stays at 1.
    tabs->update();
    EXPECT_EQ(panelLog.updated, 1);
}

TEST_F(LabelSwitchTest, RefusingCheckLeavesThePageAndDispatchesNothing) {
    bool allow = false;
    int asked = 0;
    // The null check belongs to the world tab and the counting one to the guild tab, so showing
    // the world page first does not raise the counter.
    auto tabs = make({nullptr, [&] {
                          ++asked;
                          return allow;
                      }});
    tabs->changeShowPanel(world);
    auto shown = tabs->shownPanel();
    // Drops the announcement of the first page, so that an empty list below proves the refused tap
    // sent none.
    switched.clear();

    tap(1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(tabs->shownPanel(), shown);
    EXPECT_EQ(placeholder->getChildAt(0), shown->panelContainer());
    EXPECT_TRUE(switched.empty());

    allow = true;
    buttons[1]->setIsSelected(false);  // what a refusing check does to put the selection back
    tap(1);
    // The count went from 1 to 2 through the tap alone; changing the button's selection by hand
    // did not ask the check.
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<GuildPanel>(tabs->shownPanel()));
    EXPECT_EQ(switched, std::vector<std::string>{"guild"});
    tabs->destory();
}

// The listener destroys the switch and drops the test's reference while the signal is still being
// sent. Code that runs after the dispatch must not rely on the switch still having its page.
TEST_F(LabelSwitchTest, ListenerThatDropsTheSwitchOnItsSignalIsSafe) {
    auto tabs = make();
    tabs->switch_SN.add([&](LabelSwitch::PanelClass) {
        tabs->destory();
        tabs.reset();
    });
    tap(1);
    EXPECT_FALSE(tabs);
    // The page built for this tap is gone too, although the switch was destroyed in the middle of
    // the change.
    EXPECT_EQ(placeholder->numChildren(), 0);
}

}  // namespace
