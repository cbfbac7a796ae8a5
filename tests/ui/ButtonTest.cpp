// Buttons: taking the clip's place, the tap test against the last press
// point, the press and release scale, state frames, the click event and its
// bubbling, listeners through the button, and destruction mid-press or from
// inside a click listener. Labelled buttons and shifted buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "core/QorEvent.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/ButtonMax.h"
#include "ui/FontField.h"
#include "ui/MCButton.h"
#include "ui/support/UiFixture.h"

namespace {

// A 120 by 50 button at (100, 200) over a backdrop, between two other
// children; the button's centre lands on the stage at (160, 225).
constexpr const char* kHost = R"({"children": [
    {"kind": "shape", "name": "back", "graphics": [{"op": "rect", "x": 0, "y": 0, "width": 640, "height": 960, "fill": "#222222"}]},
    {"kind": "button", "name": "btn_ok", "x": 100, "y": 200, "width": 120, "height": 50, "children": [
        {"kind": "text", "name": "fnt_label", "x": 10, "y": 10, "width": 100, "height": 30, "text": "确定"},
        {"kind": "text", "x": 10, "y": 30, "width": 40, "height": 16, "text": "x"},
        {"kind": "text", "name": "fnt_price", "x": 60, "y": 30, "width": 50, "height": 16, "text": "0"}]},
    {"kind": "text", "name": "fnt_after", "x": 0, "y": 0, "width": 10, "height": 10}]})";

// Records what a button sends. It is registered by address, so it has to outlive the listeners;
// the fixture keeps one as a member for this.
struct Clicks {
    int clicks = 0;
    int disabled = 0;
    std::string name;
    bool disabledHadData = false;
    bool disabledBubbles = false;
    void onClick(rt::Event& e) {
        ++clicks;
        // The cast throws std::bad_any_cast unless the event carries exactly a std::string, so a
        // click with other data fails the test.
        name = std::any_cast<std::string>(e.data);
    }
    void onDisabled(rt::Event& e) {
        ++disabled;
        disabledHadData = e.data.has_value();
        disabledBubbles = e.bubbles();
    }
};

// Fixture around one host clip with a button in it. makeButton wraps the current clip and attaches
// seen, and down, up and move send input and run a frame. A test that needs another button
// destroys the first and calls freshHost, since the button has taken its clip's place in the host.
class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        rt::ClipLibrary::define("ButtonHost", kHost);
        freshHost();
    }

    // Builds a new host from the definition and points clip at its button. Listeners on the stage
    // itself are not removed with its children, so an old button has to be destroyed separately.
    void freshHost() {
        runtime->stage().removeChildren();
        host = rt::ClipLibrary::create("ButtonHost");
        runtime->stage().addChild(host);
        clip = host->getChildByName<rt::MovieClip>("btn_ok");
    }

    // Input reaches the stage on the next frame.
    void down(double x, double y) {
        runtime->pointerDown(x, y);
        frames(1);
    }
    void up(double x, double y) {
        runtime->pointerUp(x, y);
        frames(1);
    }
    void move(double x, double y) {
        runtime->pointerMove(x, y);
        frames(1);
    }

    std::shared_ptr<ui::Button> makeButton() {
        auto button = ui::Button::create(clip);
        // The button gets a name of its own, different from the clip's btn_ok, so a test can tell
        // which of the two a click reports.
        button->setName("btn_queding");
        button->addEventListener(core::QorEvent::BUTTON_CLICK, &seen, &Clicks::onClick);
        button->addEventListener(core::QorEvent::BUTTON_CLICK_DISABLE, &seen, &Clicks::onDisabled);
        return button;
    }

    void tap(double downX, double downY, double upX, double upY) {
        down(downX, downY);
        up(upX, upY);
    }

    std::shared_ptr<rt::MovieClip> host;
    std::shared_ptr<rt::MovieClip> clip;
    Clicks seen;
};

TEST_F(ButtonTest, TakesTheClipsPlaceCentredOnIt) {
    // The button stands at the clip's centre, 100 + 120 / 2 = 160 and 200 + 50 / 2 = 225, and the
    // clip moves to (-60, -25) inside it. On screen nothing shifts, and scaling the button now
    // works about its middle.
    auto button = makeButton();
    EXPECT_EQ(button->parent(), host.get());
    // Index 1 lies between the backdrop and fnt_after, so the drawing order is kept.
    EXPECT_EQ(host->getChildIndex(*button), 1);
    EXPECT_EQ(clip->parent(), button.get());
    EXPECT_DOUBLE_EQ(button->x(), 160);
    EXPECT_DOUBLE_EQ(button->y(), 225);
    EXPECT_DOUBLE_EQ(clip->x(), -60);
    EXPECT_DOUBLE_EQ(clip->y(), -25);
    EXPECT_EQ(clip->currentFrame(), 1);
    auto label = clip->getChildByName<rt::TextField>("fnt_label");
    // The label must not take the pointer for itself, or a press on the text would not be a press
    // on the button.
    EXPECT_FALSE(label->mouseEnabled() || label->selectable());
}

// A release counts as a click when it lies within the button's width and height of the press
// point. From (105, 205) to (210, 240) is 105 across and 35 down, within 120 and 50; from (160,
// 225) to (400, 600) is 240 and 375, so no click.
TEST_F(ButtonTest, TapIsMeasuredFromThePressPointByTheButtonsSize) {
    struct Case {
        const char* what;
        double downX, downY, upX, upY;
        int clicks;
    };
    const Case cases[] = {
        {"still", 160, 225, 160, 225, 1},
        {"moved across the button", 105, 205, 210, 240, 1},
        {"up outside", 160, 225, 400, 600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen = {};
        auto button = makeButton();
        tap(c.downX, c.downY, c.upX, c.upY);
        EXPECT_EQ(seen.clicks, c.clicks);
        EXPECT_EQ(seen.disabled, 0);
        EXPECT_FALSE(button->isPressed());
        // Time for the bounce to end, so that the scale can be compared exactly.
        frames(30);
        EXPECT_DOUBLE_EQ(button->scaleX(), 1);
        EXPECT_DOUBLE_EQ(button->scaleY(), 1);
        // Destroyed before the host is rebuilt, so nothing of this button hears the next case's
        // input.
        button->destory();
        freshHost();
    }
}

// A press on the backdrop does not replace the stored point. Measured from (600, 900), the later
// releases would be hundreds of units off and no clicks.
TEST_F(ButtonTest, UpAfterAPressElsewhereIsMeasuredFromTheLastPressOnTheButton) {
    auto button = makeButton();
    // The release is 160 from the origin across, more than the width of 120, so it fails even
    // though it lands on the button.
    tap(600, 900, 160, 225);  // before any press the stage origin counts: 160 off
    EXPECT_EQ(seen.clicks, 0);
    tap(110, 210, 110, 210);  // a tap leaves its press point
    frames(30);
    tap(600, 900, 110, 210);  // down on the backdrop, up on the button at that point
    EXPECT_EQ(seen.clicks, 2);
    tap(600, 900, 210, 240);  // 100 right of it and 30 below: within the size
    EXPECT_EQ(seen.clicks, 3);
    // A release too far away sends no event at all; the disabled event is not used for it.
    EXPECT_EQ(seen.disabled, 0);
}

// The animation is the same for both states and only the event differs. One round per state gives
// one click and one disabled event, counted together at the end because seen is not reset.
TEST_F(ButtonTest, PressShrinksAndReleaseBouncesBackEnabledOrNot) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        freshHost();
        auto button = makeButton();
        button->setIsEnabled(enabled);
        // With scales relative to the current one the press would end at 0.5 * 0.85 = 0.425; the
        // test expects 0.85 and then 1.
        button->setScaleX(0.5);  // as a placeholder might; the press scales are absolute
        down(160, 225);
        EXPECT_TRUE(button->isPressed());
        frames(2);
        EXPECT_NE(button->scaleX(), 0.5);
        frames(25);
        EXPECT_DOUBLE_EQ(button->scaleX(), 0.85);
        EXPECT_DOUBLE_EQ(button->scaleY(), 0.85);
        up(160, 225);
        frames(25);
        EXPECT_DOUBLE_EQ(button->scaleX(), 1);
        EXPECT_DOUBLE_EQ(button->scaleY(), 1);
        // The button listens on the stage for the release only while it is pressed.
        EXPECT_FALSE(runtime->stage().hasEventListener(rt::MouseEvent::MOUSE_UP));
        button->destory();
    }
    EXPECT_EQ(seen.clicks, 1);
    EXPECT_EQ(seen.disabled, 1);
    EXPECT_FALSE(seen.disabledHadData);
    EXPECT_FALSE(seen.disabledBubbles);
}

TEST_F(ButtonTest, StateFrames) {
    auto button = makeButton();
    struct Step {
        const char* what;
        bool selected, enabled;
        int frame;
    };
    // Frame 1 is the plain state, 3 selected and 5 disabled. Disabled wins over selected, but the
    // selection is kept, so enabling again goes back to 3.
    const Step steps[] = {
        {"selected", true, true, 3},        {"selected and disabled", true, false, 5},
        {"enabled again", true, true, 3},   {"neither", false, true, 1},
        {"disabled only", false, false, 5},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        button->setIsSelected(s.selected);
        button->setIsEnabled(s.enabled);
        EXPECT_EQ(clip->currentFrame(), s.frame);
    }
    // The same value changes nothing; isEnabled always shows the frame again.
    clip->gotoAndStop(2);
    button->setIsSelected(false);
    button->setIsPressed(false);
    EXPECT_EQ(clip->currentFrame(), 2);
    // It is already disabled, yet the frame is set again, from 2 to 5. Skipping equal values here,
    // as the other two setters do, would break this.
    button->setIsEnabled(false);
    EXPECT_EQ(clip->currentFrame(), 5);
    // Pressing a disabled button keeps the disabled frame.
    button->setIsPressed(true);
    EXPECT_EQ(clip->currentFrame(), 5);
}

TEST_F(ButtonTest, ClickBubblesToTheStageWithTheOwnersName) {
    auto button = makeButton();
    std::vector<std::string> heard;
    // The label is copied and the list is captured by reference, so both listeners write to one
    // list and its order shows the path of the event, host before stage.
    auto listen = [&](rt::EventDispatcher& where, const char* who) {
        where.addEventListener(core::QorEvent::BUTTON_CLICK, [&heard, who](rt::Event& e) {
            heard.push_back(std::string(who) + ":" + std::any_cast<std::string>(e.data));
        });
    };
    listen(*host, "host");
    listen(runtime->stage(), "stage");
    tap(160, 225, 160, 225);
    EXPECT_EQ(seen.name, "btn_queding");
    EXPECT_EQ(heard, (std::vector<std::string>{"host:btn_queding", "stage:btn_queding"}));
}

TEST_F(ButtonTest, HoverWithoutAPressedPointerLeavesThePressedFlag) {
    auto button = makeButton();
    // No pointer is down yet, so moving onto the button must not press it.
    move(160, 225);
    EXPECT_FALSE(button->isPressed());
    down(160, 225);
    move(500, 800);  // the finger slides off
    EXPECT_FALSE(button->isPressed());
    move(160, 225);  // and back on
    EXPECT_TRUE(button->isPressed());
    up(160, 225);
    EXPECT_FALSE(button->isPressed());
}

// Listeners are matched by object and method, so removing other's leaves the one of seen in place.
TEST_F(ButtonTest, ListenersThroughTheButtonGoWithIt) {
    auto button = makeButton();
    Clicks other;
    button->addEventListener(core::QorEvent::BUTTON_CLICK, &other, &Clicks::onClick);
    button->removeEventListener(core::QorEvent::BUTTON_CLICK, &other, &Clicks::onClick);
    tap(160, 225, 160, 225);
    EXPECT_EQ(other.clicks, 0);
    EXPECT_EQ(seen.clicks, 1);

    button->destory();
    // Removing after destruction must do nothing, because an owner may clean up in either order.
    button->removeEventListener(core::QorEvent::BUTTON_CLICK, &seen, &Clicks::onClick);  // nothing
    core::QorEvent click(core::QorEvent::BUTTON_CLICK, std::string("x"), true, true);
    // The event is sent by hand on the clip the button used to wrap. The count stays at 1, so the
    // listener added through the button has gone along with the button's own mouse listener.
    clip->dispatchEvent(click);
    EXPECT_EQ(seen.clicks, 1);
    EXPECT_FALSE(clip->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
}

TEST_F(ButtonTest, DestroyedWhilePressedNeitherScalesBackNorDispatches) {
    auto button = makeButton();
    // The press has fully shrunk the button before it is destroyed, so 0.85 afterwards shows that
    // no release animation ran.
    down(160, 225);
    frames(30);
    button->destory();
    up(160, 225);
    frames(30);
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.85);
    EXPECT_EQ(seen.clicks, 0);
    EXPECT_FALSE(runtime->stage().hasEventListener(rt::MouseEvent::MOUSE_UP));
}

// The owner lets go of the button inside its own click listener.
TEST_F(ButtonTest, DestroyedAndDroppedFromItsOwnClickListener) {
    auto button = makeButton();
    // A weak pointer watches the button without keeping it alive.
    std::weak_ptr<ui::Button> watch = button;
    button->addEventListener(core::QorEvent::BUTTON_CLICK, rt::ListenerKey::unique(), [&](rt::Event&) {
        // Three steps take away what holds the button: its listeners, its place in the host, and
        // the test's own pointer, all while its click is still being sent. The dispatch must not
        // touch the button after that without a hold of its own.
        button->destory();
        host->removeChildren();
        button.reset();
    });
    // The fixture's share of the clip goes too, so it cannot keep part of the tree alive.
    clip.reset();
    tap(160, 225, 160, 225);
    frames(30);
    // Thirty frames on, neither the dispatch nor an unfinished scale animation may still hold the
    // button.
    EXPECT_TRUE(watch.expired());
}

// Named text fields are moved into label objects that take their place in the clip; the unnamed
// one stays a plain field. Text set without a name goes to the first label.
TEST_F(ButtonTest, LabelledButtonWrapsNamedFieldsOnly) {
    auto button = ui::ButtonMax::create(clip);
    auto first = button->firstLabel();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->defaultText(), "确定");
    EXPECT_EQ(button->label("fnt_price")->parent(), clip.get());
    button->setText("取消扫荡");
    button->setText("120", std::string("fnt_price"));
    // No label has this name, so the call changes nothing.
    button->setText("y", std::string("instance1"));
    EXPECT_EQ(first->text(), "取消扫荡");
    EXPECT_EQ(button->label("fnt_price")->text(), "120");
    // Only the unnamed field is still a direct text child. If fnt_label or fnt_price had been left
    // unwrapped, its text would differ from x and fail here.
    for (const auto& child : clip->children()) {
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(child)) {
            EXPECT_EQ(field->text(), "x");
        }
    }
    button->destory();
    EXPECT_EQ(first->numChildren(), 0);
}

// With no named field there is nothing to wrap, so firstLabel is null, setText without a name is
// ignored, and the field keeps its text and its parent.
TEST_F(ButtonTest, LabelledButtonWithOnlyUnnamedFieldsHasNoLabel) {
    rt::ClipLibrary::define("Unnamed", R"({"children": [{"kind": "button", "width": 80, "height": 40,
        "children": [{"kind": "text", "width": 60, "height": 20, "text": "a"}]}]})");
    auto art = rt::ClipLibrary::create("Unnamed");
    auto view = std::static_pointer_cast<rt::MovieClip>(art->getChildAt(0));
    std::shared_ptr<rt::TextField> field;
    for (const auto& child : view->children())
        if (auto text = std::dynamic_pointer_cast<rt::TextField>(child)) field = text;
    ASSERT_TRUE(field);
    auto button = ui::ButtonMax::create(view);
    button->setText("b");
    EXPECT_FALSE(button->firstLabel());
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(field->parent(), view.get());
}

// A press moves this button by 2 in both directions, 300 to 302 and 400 to 402, in place of
// scaling. Disabled, it does not move.
TEST_F(ButtonTest, ShiftedButtonShowsThePressAtItsSetPosition) {
    auto button = ui::MCButton::create(clip);
    EXPECT_DOUBLE_EQ(button->x(), 160);
    button->setX(300);
    button->setY(400);
    struct Case {
        const char* what;
        bool enabled, pressed;
        double shownX, shownY;
    };
    const Case cases[] = {
        {"pressed", true, true, 302, 402},
        {"released", true, false, 300, 400},
        {"pressed while disabled", false, true, 300, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button->setIsEnabled(c.enabled);
        button->setIsPressed(c.pressed);
        // The qualified call reads the place actually shown, past the button's own x(), which
        // reports the position that was set.
        EXPECT_DOUBLE_EQ(button->rt::DisplayObject::x(), c.shownX);
        EXPECT_DOUBLE_EQ(button->rt::DisplayObject::y(), c.shownY);
        // Unlike the plain button, this one stays on frame 1 even when disabled.
        EXPECT_EQ(clip->currentFrame(), 1);
    }
}

TEST_F(ButtonTest, AShiftedButtonMovedAsADisplayObjectKeepsThatPlaceThroughAPress) {
    // A placeholder fits its child by the display object's own position.
    auto button = ui::MCButton::create(clip);
    // The qualified setters go past the button's own. Its x() must still follow, or the release
    // would put it back at an old position such as the clip's centre at 160.
    button->rt::DisplayObject::setX(40);
    button->rt::DisplayObject::setY(70);
    EXPECT_DOUBLE_EQ(button->x(), 40);
    button->setIsPressed(true);
    EXPECT_DOUBLE_EQ(button->rt::DisplayObject::x(), 42);
    EXPECT_DOUBLE_EQ(button->rt::DisplayObject::y(), 72);
    button->setIsPressed(false);
    EXPECT_DOUBLE_EQ(button->rt::DisplayObject::x(), 40) << "not back at the clip's centre";
    EXPECT_DOUBLE_EQ(button->rt::DisplayObject::y(), 70);
}

TEST_F(ButtonTest, ShiftedButtonComesBackWhenThePointerSlidesOff) {
    auto button = ui::MCButton::create(clip);
    down(160, 225);
    // One frame after the press the shift is already there, 160 + 2, with no animation to wait
    // for.
    EXPECT_DOUBLE_EQ(button->rt::DisplayObject::x(), 162);
    move(600, 900);
    // The button is back before the finger is lifted, so sliding off alone ends the pressed look.
    EXPECT_DOUBLE_EQ(button->rt::DisplayObject::x(), 160);
    up(600, 900);
}

}  // namespace
