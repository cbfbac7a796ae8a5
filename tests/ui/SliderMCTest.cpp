// Drawers: a tap on the handle opens a closed or moving drawer and closes an
// open one, reporting the handle's name to the tutorial; any other release
// closes it, on the drawer's content too, but not on the drawer's own
// backdrop; a refusing check neither moves nor reports; detroy stops all.
#include "ui/SliderMC.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/QorEvent.h"
#include "global/GlobalRef.h"
#include "global/PlayerGuideManager.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "ui/Button.h"
#include "ui/support/UiFixture.h"

namespace {

using ui::SliderMC;

// A 300 by 100 drawer drawn at x 340 (its shown place) with a handle at its
// left and content at its right, over a backdrop that takes the pointer.
constexpr const char* kHome = R"({"children": [
    {"kind": "shape", "name": "back", "graphics": [{"op": "rect", "x": 0, "y": 0, "width": 640, "height": 960, "fill": "#202020"}]},
    {"kind": "clip", "name": "mc_drawer", "x": 340, "y": 400,
     "graphics": [{"op": "rect", "x": 0, "y": 0, "width": 300, "height": 100, "fill": "#405060"}],
     "children": [
        {"kind": "clip", "name": "mc_handle", "x": 0, "y": 0,
         "graphics": [{"op": "rect", "x": 0, "y": 0, "width": 40, "height": 100, "fill": "#c08040"}]},
        {"kind": "button", "name": "btn_handle", "x": 40, "y": 0, "width": 40, "height": 40},
        {"kind": "clip", "name": "mc_content", "x": 200, "y": 20,
         "graphics": [{"op": "rect", "x": 0, "y": 0, "width": 60, "height": 60, "fill": "#60a060"}]}]}]})";

constexpr double kShown = 340;
constexpr double kHidden = 340 + 300 * 17 / 24 - 28;  // the home scene's rule: 524

class SliderMCTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        global::GlobalRef::setStage(runtime->stage());
        global::PlayerGuideManager::reset();
        SliderMC::installFadeButtonClick();
        rt::ClipLibrary::define("HomeFixture", kHome);
        home = rt::ClipLibrary::create("HomeFixture");
        runtime->stage().addChild(home);
        drawer = home->getChildByName<rt::MovieClip>("mc_drawer");
        handle = drawer->getChildByName<rt::MovieClip>("mc_handle");
        runtime->stage().addEventListener(
            core::QorEvent::BUTTON_CLICK, rt::ListenerKey::unique(),
            [this](rt::Event& e) { reported.push_back(std::any_cast<std::string>(e.data)); });
    }
    void TearDown() override {
        global::PlayerGuideManager::installClickDispatcher(nullptr);
        global::PlayerGuideManager::reset();
        UiTest::TearDown();
    }
    // A press and release at a point of the drawer (drawer coordinates) or the stage.
    void tapDrawer(double x, double y) { tapStage(drawer->x() + x, drawer->y() + y); }
    void tapStage(double x, double y) {
        runtime->pointerDown(x, y);
        frames(1);
        runtime->pointerUp(x, y);
        frames(1);
    }
    void settle() { frames(20); }  // longer than the half second of a slide

    std::shared_ptr<rt::MovieClip> home;
    std::shared_ptr<rt::MovieClip> drawer;
    std::shared_ptr<rt::MovieClip> handle;
    std::vector<std::string> reported;
};

TEST_F(SliderMCTest, HandleTogglesTheDrawerAndEveryOtherReleaseClosesIt) {
    auto slider = std::make_shared<SliderMC>(drawer, handle, kHidden, kShown);
    EXPECT_DOUBLE_EQ(drawer->x(), kHidden);

    struct Step {
        const char* what;
        double x, y;  // in the drawer; a negative x is a point of the stage
        double after;
    };
    const Step steps[] = {
        {"handle opens", 20, 50, kShown},
        {"the drawer's own backdrop keeps it open", 120, 50, kShown},
        {"handle closes", 20, 50, kHidden},
        {"handle opens again", 20, 50, kShown},
        {"content closes", 230, 50, kHidden},
        {"handle opens again", 20, 50, kShown},
        {"a release elsewhere closes", -1, 0, kHidden},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.x < 0)
            tapStage(100, 100);
        else
            tapDrawer(s.x, s.y);
        settle();
        EXPECT_DOUBLE_EQ(drawer->x(), s.after);
    }
    EXPECT_EQ(reported, std::vector<std::string>(4, "mc_handle"))
        << "every handle tap counts for the tutorial";
    slider->detroy();
}

TEST_F(SliderMCTest, TapOnAMovingDrawerOpensIt) {
    auto slider = std::make_shared<SliderMC>(drawer, handle, kHidden, kShown);
    tapDrawer(20, 50);
    settle();
    tapDrawer(230, 50);  // closing starts
    frames(4);
    const double moving = drawer->x();
    EXPECT_GT(moving, kShown);
    EXPECT_LT(moving, kHidden);
    tapDrawer(20, 50);
    settle();
    EXPECT_DOUBLE_EQ(drawer->x(), kShown);

    tapDrawer(20, 50);  // opening from the closed place, tapped again halfway
    frames(4);
    EXPECT_LT(drawer->x(), kHidden);
    tapDrawer(20, 50);
    settle();
    EXPECT_DOUBLE_EQ(drawer->x(), kShown) << "a drawer still moving out keeps opening";
    slider->detroy();
}

TEST_F(SliderMCTest, RefusingCheckNeitherMovesNorReportsAndACompleteTutorialHearsNothing) {
    bool allow = false;
    auto slider = std::make_shared<SliderMC>(drawer, handle, kHidden, kShown, 0.5, [&] { return allow; });
    tapDrawer(20, 50);
    settle();
    EXPECT_DOUBLE_EQ(drawer->x(), kHidden);
    EXPECT_TRUE(reported.empty());

    allow = true;
    global::PlayerGuideManager::getInstance()._tutorialComplete = true;
    tapDrawer(20, 50);
    settle();
    EXPECT_DOUBLE_EQ(drawer->x(), kShown);
    EXPECT_TRUE(reported.empty()) << "the click is reported only while the tutorial runs";
    slider->detroy();
}

TEST_F(SliderMCTest, ButtonHandleReportsItsClipsNameAndDetroyStopsEverything) {
    auto button = ui::Button::create(drawer->getChildByName<rt::MovieClip>("btn_handle"));
    auto slider = std::make_shared<SliderMC>(drawer, button, kHidden, kShown);
    tapDrawer(60, 20);
    frames(4);
    // The button's own click reaches the stage first; the drawer's report follows.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1], "btn_handle");
    const double stopped = drawer->x();
    slider->detroy();
    EXPECT_FALSE(slider->drawer());
    settle();
    EXPECT_DOUBLE_EQ(drawer->x(), stopped) << "the slide stops with the drawer";
    tapDrawer(60, 20);
    tapStage(100, 100);
    settle();
    EXPECT_DOUBLE_EQ(drawer->x(), stopped);
    EXPECT_EQ(reported.size(), 3u) << "only the button's own click";
    button->destory();
}

TEST_F(SliderMCTest, CheckThatDropsTheDrawerEndsTheTapSafely) {
    std::shared_ptr<SliderMC> slider;
    slider = std::make_shared<SliderMC>(drawer, handle, kHidden, kShown, 0.5, [&] {
        slider->detroy();
        slider.reset();
        return true;
    });
    tapDrawer(20, 50);
    settle();
    EXPECT_FALSE(slider);
    EXPECT_DOUBLE_EQ(drawer->x(), kHidden);
    EXPECT_TRUE(reported.empty());
}

}  // namespace
