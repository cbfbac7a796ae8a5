// The widgets as the player sees them, against a reference image: a view at
// 640x960 with a normal, a selected and a disabled button, a bitmap label of
// formatted text and an input showing its dimmed placeholder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "runtime/BitmapData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/support/GoldenImage.h"
#include "ui/support/UiFixture.h"

namespace {

// The three buttons share one size and one set of colours, so the difference between their
// backgrounds in the picture comes from the state the test sets. They stand at x 60, 240 and 420,
// each 160 wide, which leaves gaps of 20 and a margin of 60 on both sides of the 640. fnt_rich
// starts empty because the test fills it with markup.
constexpr const char* kView =
    R"({"graphics": [{"op": "rect", "x": 0, "y": 0, "width": 640, "height": 960, "fill": "#2a2230"}],
  "children": [
    {"kind": "button", "name": "btn_normal", "x": 60, "y": 120, "width": 160, "height": 60, "radius": 12,
     "color": "#3a7bd5", "selectedColor": "#e0a020", "disabledColor": "#777777",
     "children": [{"kind": "text", "x": 0, "y": 16, "width": 160, "height": 30, "text": "确定",
                   "format": {"size": 22, "color": "#ffffff", "align": "center"}}]},
    {"kind": "button", "name": "btn_selected", "x": 240, "y": 120, "width": 160, "height": 60, "radius": 12,
     "color": "#3a7bd5", "selectedColor": "#e0a020", "disabledColor": "#777777",
     "children": [{"kind": "text", "x": 0, "y": 16, "width": 160, "height": 30, "text": "选中",
                   "format": {"size": 22, "color": "#ffffff", "align": "center"}}]},
    {"kind": "button", "name": "btn_disabled", "x": 420, "y": 120, "width": 160, "height": 60, "radius": 12,
     "color": "#3a7bd5", "selectedColor": "#e0a020", "disabledColor": "#777777",
     "children": [{"kind": "text", "x": 0, "y": 16, "width": 160, "height": 30, "text": "不可用",
                   "format": {"size": 22, "color": "#ffffff", "align": "center"}}]},
    {"kind": "text", "name": "fnt_rich", "x": 60, "y": 260, "width": 520, "height": 40, "text": "",
     "format": {"size": 24, "color": "#ffffff"}},
    {"kind": "text", "name": "fnt_input", "x": 60, "y": 360, "width": 520, "height": 40, "text": "请输入角色名",
     "background": true, "backgroundColor": "#101010", "format": {"size": 24, "color": "#ffffff"}}]})";

TEST_F(UiTest, WidgetsMatchTheReferenceImage) {
    rt::ClipLibrary::define("WidgetsView", kView);
    auto view = rt::ClipLibrary::create("WidgetsView");
    runtime->stage().addChild(view);
    auto normal = ui::Button::create(view->getChildByName<rt::MovieClip>("btn_normal"));
    auto selected = ui::Button::create(view->getChildByName<rt::MovieClip>("btn_selected"));
    auto disabled = ui::Button::create(view->getChildByName<rt::MovieClip>("btn_disabled"));
    // Only these two buttons change state; btn_normal stays as created and shows the plain colour.
    selected->setIsSelected(true);
    disabled->setIsEnabled(false);
    auto rich = ui::FontField::create(view->getChildByName<rt::TextField>("fnt_rich"));
    rich->setHtmlText("战力 <font color='#ffcc00'>12345</font> <b>+20</b>");
    ui::InputField input(view->getChildByName<rt::TextField>("fnt_input"), 8);

    // The size must stay 640 by 960, because the comparison walks exactly that many columns and
    // rows of the renderer's pixels.
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    // One frame has to run after the renderer is attached and the widgets are set up; the
    // comparison reads the pixels as they stand and draws nothing itself.
    frames(1);

    EXPECT_MATCHES_GOLDEN(*renderer, "widgets");
    // Released by hand once the picture has been compared, while the view that holds its text
    // field is still alive.
    input.destory();
}

}  // namespace
