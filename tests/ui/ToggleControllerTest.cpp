// Radio groups of buttons: a tap selects the button alone and calls its
// function (with the button only when the group passes it), a tap on the
// selected one calls nothing, destory stops listening, and a function that
// drops the group survives its own call.
#include "ui/ToggleController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "ui/Button.h"
#include "ui/support/UiFixture.h"

namespace {

using ui::Button;
using ui::ToggleController;

// Three 100 by 40 buttons in a row at y 100: centres at (50 + 120 i, 120).
constexpr const char* kTabs = R"({"children": [
    {"kind": "button", "name": "btn_a", "x": 0, "y": 100, "width": 100, "height": 40},
    {"kind": "button", "name": "btn_b", "x": 120, "y": 100, "width": 100, "height": 40},
    {"kind": "button", "name": "btn_c", "x": 240, "y": 100, "width": 100, "height": 40}]})";

// Holds the buttons but no group: each test makes its own, because destroying or dropping the
// group is part of what is tested.
class ToggleControllerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        rt::ClipLibrary::define("TabRow", kTabs);
        host = rt::ClipLibrary::create("TabRow");
        runtime->stage().addChild(host);
        for (const char* name : {"btn_a", "btn_b", "btn_c"})
            buttons.push_back(Button::create(host->getChildByName<rt::MovieClip>(name)));
    }
    void TearDown() override {
        for (auto& b : buttons) b->destory();
        UiTest::TearDown();
    }
    void tap(int i) {
        runtime->pointerDown(50 + 120 * i, 120);
        frames(1);
        runtime->pointerUp(50 + 120 * i, 120);
        frames(1);
    }
    // One flag per button in row order, so a single comparison proves both that the tapped one is
    // selected and that the others are not.
    std::vector<bool> selection() const {
        std::vector<bool> out;
        for (const auto& b : buttons) out.push_back(b->isSelected());
        return out;
    }

    std::shared_ptr<rt::MovieClip> host;
    std::vector<std::shared_ptr<Button>> buttons;
};

TEST_F(ToggleControllerTest, TapSelectsTheButtonAloneAndCallsItsFunctionOnlyWhenNotSelected) {
    for (bool pass : {false, true}) {
        SCOPED_TRACE(pass ? "needPassParam" : "no parameter");
        // The buttons are shared by both rounds, and the first leaves btn_a selected since
        // destroying the group keeps their state.
        for (auto& b : buttons) b->setIsSelected(false);
        auto group = std::make_shared<ToggleController>(pass);
        std::vector<std::string> calls;
        // The index is captured by value because the loop moves on before a tap comes. The list of
        // calls is captured by reference, and the group is destroyed before that list goes out of
        // scope.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            group->registerToggle(buttons[i], [&calls, i](const std::shared_ptr<Button>& button) {
                // A tap on the middle button records "1:btn_b" when the group passes the button,
                // and "1:none" when the function receives null.
                calls.push_back(std::to_string(i) + (button ? ":" + button->view()->name() : ":none"));
            });
        tap(1);
        EXPECT_EQ(selection(), (std::vector<bool>{false, true, false}));
        tap(1);  // the selected one: nothing
        tap(2);
        EXPECT_EQ(selection(), (std::vector<bool>{false, false, true}));
        const std::vector<std::string> expected = pass ? std::vector<std::string>{"1:btn_b", "2:btn_c"}
                                                       : std::vector<std::string>{"1:none", "2:none"};
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(group->selected(), buttons[2]);

        // Selecting by code follows the same rule of one at a time: btn_c, selected by the last
        // tap, is released.
        group->changeBtnStatus(*buttons[0]);
        EXPECT_EQ(selection(), (std::vector<bool>{true, false, false})) << "the previous one is deselected";
        EXPECT_EQ(calls.size(), 2u) << "changeBtnStatus calls nothing";

        group->destory();
        // btn_b is not selected at this point, so a group still listening would both call its
        // function and move the selection.
        tap(1);
        EXPECT_EQ(calls.size(), 2u) << "a destroyed group hears no taps";
        EXPECT_EQ(selection(), (std::vector<bool>{true, false, false})) << "the buttons keep their state";
    }
}

TEST_F(ToggleControllerTest, FunctionThatDropsTheGroupOutlivesNothingButItsCall) {
    auto group = std::make_shared<ToggleController>(true);
    int calls = 0;
    // The function captures the group's pointer by reference, so it can clear the last outside
    // owner. The group has to stay alive by itself until this call returns.
    group->registerToggle(buttons[0], [&](const std::shared_ptr<Button>&) {
        ++calls;
        group->destory();
        group.reset();  // the last outside owner goes inside the call
    });
    // A button may be registered without a function; this one shows below whether the dropped
    // group still reacts.
    group->registerToggle(buttons[1], nullptr);
    tap(0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(group);
    // The selection made by the tap stays, even though the group was destroyed during the same
    // tap.
    EXPECT_TRUE(buttons[0]->isSelected());
    tap(1);
    EXPECT_FALSE(buttons[1]->isSelected()) << "nobody listens any more";
}

}  // namespace
