// The line-up window as the player sees it, against a reference image: two
// cards deployed of three open slots, the locked fourth with its level, the
// totals, over the line-up tab.
#include <gtest/gtest.h>

#include <string>

#include "runtime/ClipLibrary.h"
#include "runtime/Renderer.h"
#include "ui/WindowManager.h"
#include "ui/support/GoldenImage.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/MeirenFixture.h"

namespace {

class LineUpWindowImageTest : public MeirenTest {};

TEST_F(LineUpWindowImageTest, TwoCardsOfThreeOpenSlots) {
    // The pictures the devserver would send, as plain colours.
    const std::pair<const char*, const char*> pictures[] = {
        {"touxiang_101", "#f4c8b0"}, {"touxiang_201", "#b0d8f4"}, {"touxiangkuang_3", "#7a5aa0"},
        {"kapai_101", "#e0b0c0"},    {"dikuang_3", "#503070"},    {"wuxing_1", "#f0d040"},
        {"icon", "#60a0d0"},         {"skill_icon", "#d06040"}};
    for (const auto& [name, color] : pictures)
        rt::ClipLibrary::define(
            name, std::string(R"({"kind": "bitmap", "width": 64, "height": 64, "color": ")") + color + "\"}");
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    enter(standard());
    openScene();
    ui::WindowManager::getWindowByClass<view::BuzhenWindow>()->open();
    frames(60);
    EXPECT_MATCHES_GOLDEN(*renderer, "lineup_window");
}

}  // namespace
