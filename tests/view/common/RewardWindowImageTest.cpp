// The common reward window as the player sees it, against reference images:
// a gift pack's five rewards in the slots, then eight rewards in the list;
// and the recharge prompt and a feature window's plain frame over a scene.
#include <gtest/gtest.h>

#include <string>

#include "ViewFixture.h"
#include "lightmvc/Context.h"
#include "models/RewardsPackDataNew.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "ui/WindowManager.h"
#include "ui/support/GoldenImage.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/PlainFrameWindow.h"
#include "view/common/Registration.h"
#include "view/common/Util.h"

namespace {

// The scene fills the 640 by 960 stage: a full background, a bar 90 high at the top and a bar 100
// high at the bottom, from 860 to 960. The flat colours show how a window covers what lies behind
// it.
constexpr const char* kScene =
    R"({"graphics": [{"op": "rect", "x": 0, "y": 0, "width": 640, "height": 960, "fill": "#24507a"},
                  {"op": "rect", "x": 0, "y": 0, "width": 640, "height": 90, "fill": "#173650"},
                  {"op": "rect", "x": 0, "y": 860, "width": 640, "height": 100, "fill": "#173650"}]})";

// The pictures the devserver would send, as plain colours.
void definePictures() {
    const std::pair<const char*, const char*> pictures[] = {
        {"item_1001", "#e8e0ff"}, {"touxiang_101", "#f4c8b0"}, {"kuang_3", "#7a5aa0"},
        {"pet_11", "#c84030"},    {"equip_31", "#60a0d0"},
    };
    // Each name becomes a 64 by 64 bitmap clip in one colour, so the reference images don't depend
    // on loaded pictures.
    for (const auto& [name, color] : pictures)
        rt::ClipLibrary::define(
            name, std::string(R"({"kind": "bitmap", "width": 64, "height": 64, "color": ")") + color + "\"}");
}

class RewardWindowImageTest : public ViewTest {};

TEST_F(RewardWindowImageTest, FiveSlotsAndAListOfEightMatchTheReferenceImages) {
    buildStack();
    // The mediators are mapped before the first window opens, so that both reward windows open
    // with theirs.
    view::mapCommonMediators(lightmvc::Context::getInsance().mediatorMap());
    definePictures();
    rt::ClipLibrary::define("RewardScene", kScene);
    // Index 0 puts the scene beneath the layers that buildStack has already placed on the stage.
    runtime->stage().addChildAt(rt::ClipLibrary::create("RewardScene"), 0);
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);

    // Gift pack 41 has exactly five rows, the most that the slots take.
    auto slots = ui::WindowManager::getWindowByClass<view::CommonRewardWindow>(
        ui::WindowParams::whole(view::Util::createPackData(41)));
    slots->open();
    // One frame has to run after opening, so that the renderer has drawn the window before the
    // comparison.
    frames(1);
    EXPECT_MATCHES_GOLDEN(*renderer, "reward_slots");
    // Closed before the next window opens, or the slots would be in the second image too.
    slots->close();

    // Five single amounts and three maps with one entry each make eight rows. That is more than
    // five, so the window uses its list.
    auto pack = std::make_shared<models::RewardsPackDataNew>();
    pack->bonus_money = 5000;
    pack->bouns_cash = 120;
    pack->bouns_tili = 30;
    pack->bouns_yongqi = 5;
    pack->bouns_shengwang = 800;
    pack->bouns_itmes = {{1001, 3}};
    pack->bouns_equips = {{31, 1}};
    pack->bouns_kapais = {{101, 2}};
    // Here the pack travels under the "data" key, where the first window got it as the whole
    // parameter; both ways are accepted.
    auto list =
        ui::WindowManager::getWindowByClass<view::CommonRewardWindow>(ui::WindowParams({{"data", pack}}));
    list->open();
    frames(1);
    EXPECT_MATCHES_GOLDEN(*renderer, "reward_list");
    list->close();
}

TEST_F(RewardWindowImageTest, TheRechargePromptOverASceneMatchesItsReferenceImage) {
    buildStack();
    rt::ClipLibrary::define("RewardScene", kScene);
    runtime->stage().addChildAt(rt::ClipLibrary::create("RewardScene"), 0);
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);

    auto prompt = ui::WindowManager::getWindowByClass<view::ChongzhiTishiWindow>();
    prompt->open();
    frames(1);
    EXPECT_MATCHES_GOLDEN(*renderer, "recharge_prompt");
    // The prompt has to go before the frame opens, since both are compared over the same scene
    // with the same renderer.
    prompt->close();

    // The plain frame of a feature window not filled yet.
    class Frame : public view::PlainFrameWindow {
    public:
        // Only the title is fixed here. The parameters have a default, because the window is
        // requested below without any.
        explicit Frame(ui::WindowParams params = {}) : PlainFrameWindow(std::move(params), "西域富商") {}
    };
    auto frame = ui::WindowManager::getWindowByClass<Frame>();
    frame->open();
    frames(1);
    EXPECT_MATCHES_GOLDEN(*renderer, "plain_frame");
    frame->close();
}

}  // namespace
