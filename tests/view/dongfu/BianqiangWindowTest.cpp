// The get-stronger window: one page of twelve buttons that act without
// closing the window; the forge, equipment, skill-synthesis and mount buttons
// refuse with their texts when there is nothing to work on; the card level-up
// button reports "btn_upgrade" and its mediator's getter is reachable only
// while the window is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "DongfuFixture.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "ui/Button.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/PlainFrameWindow.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/BaoxiangWindows.h"
#include "view/dongfu/BianqiangWindow.h"
#include "view/dongfu/Item_BianqiangWindow.h"
#include "view/dongfu/MDI_Bianqiang.h"
#include "view/dongfu/RewardWindow.h"

namespace {

using Scenes = ui::WindowManager_New;

// The line-up window as the window links name it.
class LineupWindow : public view::PlainFrameWindow {
public:
    // The title is fixed and the params are simply handed on. SetUp registers the class as
    // "BuzhenWindow", so a button that opens a window by that name gets this plain frame.
    explicit LineupWindow(ui::WindowParams params = {}) : PlainFrameWindow(std::move(params), "布阵") {}
};

class BianqiangWindowTest : public DongfuTest {
protected:
    // The base set-up runs first. The mediator mapping has to be in place before a test opens the
    // window, because the guide test fetches the mediator through the context as soon as the
    // window is open.
    void SetUp() override {
        DongfuTest::SetUp();
        lightmvc::Context::getInsance().mediatorMap().map<view::BianqiangWindow, view::MDI_Bianqiang>();
        view::WindowLinks::add<LineupWindow>("BuzhenWindow");
    }
    std::shared_ptr<view::BianqiangWindow> openWindow() {
        auto window = ui::WindowManager::getWindowByClass<view::BianqiangWindow>();
        window->open();
        frames(30);  // past the opening's zoom
        return window;
    }
    // Looks the window up anew on each call and gives null once it is closed, so the tests use the
    // result directly as their open-or-closed check.
    static std::shared_ptr<view::BianqiangWindow> open() {
        return ui::WindowManager::getCurrentOpenedWindowByClass<view::BianqiangWindow>();
    }
    // Finds the button by name in the list's first row, scrolls it into view and taps it. A failed
    // ASSERT returns from this helper alone, so the calling test still goes on to its own checks.
    void tapButton(const std::string& name) {
        auto window = open();
        ASSERT_TRUE(window);
        auto row =
            std::dynamic_pointer_cast<view::Item_BianqiangWindow>(window->scroller()->getRealyItemByIndex(0));
        auto button = row->button(name);
        ASSERT_TRUE(button) << name;
        const auto& list = *window->scroller();
        const double furthest = list.containerDistance() - list.viewLength();
        // The negative offset moves the container up until the button lies 40 below the top, but
        // never past the end of the list. With a container of 1000 and a view of 600, furthest is
        // 400: a button at y 300 gives -260, while one at y 700 gives -400 instead of -660.
        window->scroller()->setContainerDirection(
            -std::min(button->container()->getBounds(row.get()).y - 40, furthest));
        tap(*button->container());
    }
};

TEST_F(BianqiangWindowTest, RefusalsFloatTheirTextAndKeepTheWindow) {
    enterHome();  // an empty bag, no equipment, no mount
    openWindow();
    const struct {
        const char* button;
        const char* text;
    } cases[] = {{"btn_dazao", "没有材料"},
                 {"btn_qianghua", "目前没有装备"},
                 {"btn_hecheng", "没有可用于合成的碎片"},
                 {"btn_zuoqishengji", "目前还没有坐骑"}};
    // One opened window serves the whole loop, because a refusal leaves it open. A case that
    // closed it would also make the next tapButton fail at its first ASSERT.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        tapButton(c.button);
        EXPECT_EQ(lastFlow(), c.text);
        EXPECT_TRUE(open());
    }
    EXPECT_FALSE(view::WindowLinks::isOpen("DazaoWindow"));
    EXPECT_FALSE(view::WindowLinks::isOpen("ZuoqiChakanWindow"));
}

TEST_F(BianqiangWindowTest, WindowsStackOverItAndScenesJumpAwayFromIt) {
    enterHome();
    openWindow();
    tapButton("btn_chuzhen");
    EXPECT_TRUE(view::WindowLinks::isOpen("BuzhenWindow"));
    EXPECT_TRUE(open());
    view::WindowLinks::close("BuzhenWindow");
    EXPECT_TRUE(open());
    tapButton("btn_lingqujiangli");
    EXPECT_TRUE(ui::WindowManager::getCurrentOpenedWindowByClass<view::RewardWindow>());
    EXPECT_TRUE(open());
    ui::WindowManager::closeWindowByClass<view::RewardWindow>();

    const struct {
        const char* button;
        const std::string* scene;
    } jumps[] = {{"btn_shengji", &Scenes::MeirenSceneWindow},
                 {"btn_jinhua", &Scenes::MeirenSceneWindow},
                 {"btn_goumai", &Scenes::JishiSceneWindow},
                 {"btn_tuangou", &Scenes::JishiSceneWindow}};
    for (const auto& j : jumps) {
        SCOPED_TRACE(j.button);
        // The previous case ended in another scene with the window closed, so the home scene and
        // the window are both brought back before the next tap.
        jump("Label_DongfuScene");
        openWindow();
        tapButton(j.button);
        EXPECT_FALSE(open());
        EXPECT_EQ(openScenes(), *j.scene);
    }
}

TEST_F(BianqiangWindowTest, TheLevelUpButtonReportsItsGuideNameAndIsReachableOnlyWhileOpen) {
    enterHome();
    EXPECT_EQ(lightmvc::Context::getInjectInstance<view::MDI_Bianqiang>(), nullptr);
    openWindow();
    // The getter is used before the tap further down, which jumps to another scene and closes the
    // window; from then on the context gives null again.
    auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_Bianqiang>();
    ASSERT_NE(mediator, nullptr);
    auto button = mediator->getQianghuaBtn();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->name(), "btn_upgrade");
    // The comparison below expects exactly one click, so anything recorded on the way here has to
    // go first.
    buttonClicks.clear();
    // The row looks the button up as "btn_shengji", while the button's own name is "btn_upgrade";
    // the click record holds the latter.
    tapButton("btn_shengji");
    EXPECT_EQ(buttonClicks, std::vector<std::string>{"btn_upgrade"});
    EXPECT_EQ(openScenes(), Scenes::MeirenSceneWindow);
    EXPECT_EQ(lightmvc::Context::getInjectInstance<view::MDI_Bianqiang>(), nullptr);
}

}  // namespace
