// The alert and the top dialog as the player sees them, against reference
// images: the alert over a scene, then the top dialog (its cancel disabled)
// over the alert, on the top layer above every game layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/BitmapData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "ui/JinggaoWindow.h"
#include "ui/TopTip.h"
#include "ui/support/GoldenImage.h"
#include "ui/support/UiFixture.h"

namespace {

// A fixed scene of the renderer's size, 640 by 960, so that what the dialogs leave uncovered looks
// the same in each run.
constexpr const char* kScene =
    R"({"graphics": [{"op": "rect", "x": 0, "y": 0, "width": 640, "height": 960, "fill": "#24507a"},
                  {"op": "rect", "x": 0, "y": 0, "width": 640, "height": 90, "fill": "#173650"},
                  {"op": "roundRect", "x": 40, "y": 200, "width": 160, "height": 230, "radius": 10, "fill": "#c89a40"},
                  {"op": "roundRect", "x": 240, "y": 200, "width": 160, "height": 230, "radius": 10, "fill": "#9a5ac8"},
                  {"op": "roundRect", "x": 440, "y": 200, "width": 160, "height": 230, "radius": 10, "fill": "#40a878"},
                  {"op": "rect", "x": 0, "y": 860, "width": 640, "height": 100, "fill": "#173650"}],
     "children": [{"kind": "text", "x": 20, "y": 146, "width": 600, "height": 44, "text": "卡牌 Heroines",
                   "format": {"size": 30, "color": "#ffffff", "align": "center"}}]})";

TEST_F(UiTest, TheAlertAndTheTopDialogMatchTheReferenceImages) {
    buildStack();
    rt::ClipLibrary::define("DialogsScene", kScene);
    // Index 0 puts the scene beneath the game layers that buildStack() made, while the top layer
    // is added last and so draws above them.
    runtime->stage().addChildAt(rt::ClipLibrary::create("DialogsScene"), 0);
    auto top = std::make_shared<rt::Sprite>();
    runtime->stage().addChild(top);
    // TopTip is a single shared instance. Resetting it first clears what an earlier test may have
    // left, and the reset at the end keeps it from holding on to this test's layer.
    ui::TopTip::reset();
    ui::TopTip::getInstance().setLayer(top);
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);

    auto alert = std::make_shared<ui::JinggaoWindow>(
        ui::JinggaoWindow::params({"卖出这张卡牌后无法找回，确定要卖出吗？"}));
    alert->open();
    frames(1);
    EXPECT_MATCHES_GOLDEN(*renderer, "dialogs_alert");

    // The alert is still open here, so the second image also covers the order of the two dialogs.
    // The last argument, false, is what disables the cancel button.
    ui::TopTip::getInstance().showExitTip("网络连接失败，请检查网络后重试。", {}, {}, false);
    frames(1);
    EXPECT_MATCHES_GOLDEN(*renderer, "dialogs_toptip");
    ui::TopTip::reset();
}

}  // namespace
