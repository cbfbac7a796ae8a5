// The help window: one page in the scroller; every page button closes the
// window first and then leads into its feature, the adventure buttons with or
// without the adventure's init request; the arena's level gate leaves the
// current scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "DongfuFixture.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/MaoxianModel.h"
#include "runtime/Stage.h"
#include "ui/Button.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/HelpWindow.h"
#include "view/dongfu/Item_HelpWindow.h"
#include "view/dongfu/MDI_HelpWindow.h"
#include "view/dongfu/NvpuWindow.h"
#include "view/dongfu/TiliWindow.h"
#include "view/jishi/NewChongzhiWindow.h"

namespace {

using Scenes = ui::WindowManager_New;

// Adds the help window's mediator and the adventure model to the home fixture. Each test enters
// the home first, then opens the help window and taps its page buttons by name.
class HelpWindowTest : public DongfuTest {
protected:
    void SetUp() override {
        DongfuTest::SetUp();
        auto& context = lightmvc::Context::getInsance();
        // Both mappings are made before any test opens the window or asks for the adventure model.
        context.mediatorMap().map<view::HelpWindow, view::MDI_HelpWindow>();
        context.modelMap().map<models::MaoxianModel>();
    }

    std::shared_ptr<view::HelpWindow> openHelp() {
        auto window = ui::WindowManager::getWindowByClass<view::HelpWindow>();
        window->open();
        frames(30);  // past the opening's zoom
        return window;
    }
    // Row 0 is the only row, as the first test checks. The cast gives an empty pointer if the row
    // is of another class.
    static std::shared_ptr<view::Item_HelpWindow> page(const view::HelpWindow& window) {
        return std::dynamic_pointer_cast<view::Item_HelpWindow>(window.scroller()->getRealyItemByIndex(0));
    }
    // Scrolls the page so that the button lies in the window, then taps it.
    void tapButton(const std::string& name) {
        // An ASSERT in a void helper ends only the helper, so after a failed lookup the calling
        // test runs on and its own checks fail as well.
        auto window = ui::WindowManager::getCurrentOpenedWindowByClass<view::HelpWindow>();
        ASSERT_TRUE(window);
        auto row = page(*window);
        auto button = row->button(name);
        ASSERT_TRUE(button) << name;
        const auto& list = *window->scroller();
        // The last scroll position that still fills the view: a page of 1000 in a view of 600 can
        // move by 400 at most.
        const double furthest = list.containerDistance() - list.viewLength();
        // The offset is negative because the content moves up. With a furthest of 400, a button at
        // y 240 gives -200 and shows 40 below the top edge, while one at y 700 is held to -400 and
        // shows at 300.
        window->scroller()->setContainerDirection(
            -std::min(button->container()->getBounds(row.get()).y - 40, furthest));
        tap(*button->container());
    }
    static bool helpOpen() {
        return ui::WindowManager::getCurrentOpenedWindowByClass<view::HelpWindow>() != nullptr;
    }
    // The tests reset this model and later read its initFlag, so they rely on getting the instance
    // that the reply fills.
    models::MaoxianModel& adventure() {
        return *lightmvc::Context::getInjectInstance<models::MaoxianModel>();
    }
};

TEST_F(HelpWindowTest, OpensWithOnePageOfThirteenButtonsAndClosesByItsButton) {
    enterHome();
    auto window = openHelp();
    ASSERT_EQ(window->scroller()->getItemLength(), 1);
    for (const char* name : view::Item_HelpWindow::BUTTONS) EXPECT_TRUE(page(*window)->button(name)) << name;
    tap(*window->closeButton()->container());
    EXPECT_FALSE(helpOpen());
    EXPECT_FALSE(ui::WindowManager::hasWindowOpen());
}

TEST_F(HelpWindowTest, EachButtonClosesTheWindowThenLeadsIntoItsFeature) {
    enterHome(shellPlayer());
    // The check is a callable because it must run after the tap, not when the table is built.
    struct Case {
        const char* button;
        std::function<bool()> reached;
    };
    // The argument only carries its type to decltype. The window object passed in is never opened.
    const auto opened = [](auto tag) {
        return [] { return ui::WindowManager::getCurrentOpenedWindowByClass<decltype(tag)>() != nullptr; };
    };
    // The name is captured by value, since the returned check outlives the reference parameter.
    const auto onScene = [this](const std::string& name) {
        return [this, name] { return openScenes() == name; };
    };
    const Case cases[] = {
        {"btn_chongzhi", [] { return view::WindowLinks::isOpen("NewChongzhiWindow"); }},
        {"btn_nvpu1", opened(view::NvpuWindow{})},
        {"btn_nvpu2", opened(view::NvpuWindow{})},
        {"btn_qiyu1", onScene(Scenes::QiyuSceneWindow)},
        {"btn_qiyu2", onScene(Scenes::QiyuSceneWindow)},
        {"btn_qiyu3", onScene(Scenes::QiyuSceneWindow)},
        {"btn_yaoji2", opened(view::TiliWindow{})},
        {"btn_goumai1", onScene(Scenes::JishiSceneWindow)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Earlier cases leave another scene or an open window behind, so each one starts again
        // from the home with no window open.
        jump("Label_DongfuScene");
        ui::WindowManager::closeAllWindow();
        frames(1);
        openHelp();
        tapButton(c.button);
        EXPECT_FALSE(helpOpen());
        EXPECT_TRUE(c.reached());
    }
}

TEST_F(HelpWindowTest, TheArenaBelowItsLevelShowsTheLevelAndKeepsTheScene) {
    enterHome();  // level 9, the arena at 10
    openHelp();
    tapButton("btn_leitai1");
    // The help window closes even though the arena then refuses the player.
    EXPECT_FALSE(helpOpen());
    EXPECT_EQ(lastFlow(), "擂台需要10级开启");
    EXPECT_EQ(openScenes(), Scenes::DongfuSceneWindow);
}

TEST_F(HelpWindowTest, TheRechargeButtonOpensNoSecondRechargeWindow) {
    enterHome();
    // Opened before the help window, so the button finds the recharge window already there. A
    // second instance would show as a different pointer below.
    view::WindowLinks::open("NewChongzhiWindow");
    const auto first = ui::WindowManager::getCurrentOpenedWindowByClass<view::NewChongzhiWindow>();
    ASSERT_TRUE(first);
    openHelp();
    tapButton("btn_chongzhi");
    EXPECT_FALSE(helpOpen());
    EXPECT_EQ(ui::WindowManager::getCurrentOpenedWindowByClass<view::NewChongzhiWindow>(), first);
}

TEST_F(HelpWindowTest, AdventureButtonsAskForTheProgressOnceThenOpenTheChaptersAtOnce) {
    enterHome();
    for (const char* button : {"btn_shilian1", "btn_shilian2", "btn_shilian3"}) {
        SCOPED_TRACE(button);
        // Drops what the previous button's reply built. Without it initFlag would stay set and the
        // second and third buttons would send no request.
        adventure().destory();
        jump("Label_DongfuScene");
        ui::WindowManager::closeAllWindow();
        frames(1);
        // Counted after the jump and the closing, so only requests made from opening the help
        // window onwards are compared.
        const std::size_t sentBefore = exchanges->size();
        openHelp();
        tapButton(button);
        EXPECT_FALSE(helpOpen());
        EXPECT_EQ(openScenes(), Scenes::QiyuSceneWindow);
        ASSERT_EQ(exchanges->size(), sentBefore + 1);
        EXPECT_EQ(sent().back(), "GetMaoxianInitHandler");
        // The scene changes at once, but the chapters wait for the reply.
        EXPECT_FALSE(view::WindowLinks::isOpen("Maoxian1Window"));
        // Replies are addressed by zero-based index, so size() - 1 is the request just sent.
        answer(exchanges->size() - 1, 1);
        EXPECT_TRUE(adventure().initFlag);
        EXPECT_TRUE(view::WindowLinks::isOpen("Maoxian1Window"));

        // Built already: the chapters open at once, without a request.
        jump("Label_DongfuScene");
        // The model is not reset here, so the flag set by the reply still holds and the count must
        // not move.
        const std::size_t sentAfter = exchanges->size();
        openHelp();
        tapButton(button);
        EXPECT_EQ(exchanges->size(), sentAfter);
        EXPECT_TRUE(view::WindowLinks::isOpen("Maoxian1Window"));
    }
}

}  // namespace
