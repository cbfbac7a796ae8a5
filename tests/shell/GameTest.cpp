/*
 * Checks what the game root does once it joins the stage: it loads the "preload" module, builds
 * its eight layers and answers console commands. The tests read the outcome through the shared
 * services and through PreloadTrace, which the fixture's recording module fills in the order
 * things happen. Those services are process-wide, so the tests rely on the fixture having reset
 * them and installed the recording module first.
 */
#include "shell/Game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/TimerManager.h"
#include "global/GameStatus.h"
#include "global/GlobalRef.h"
#include "global/LevelGuideManager.h"
#include "lightmvc/ModuleManager.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/SoundManager.h"
#include "runtime/Stage.h"
#include "runtime/support/TempDataDir.h"
#include "shell/Vossa.h"
#include "ui/LayerController.h"
#include "ui/TAbDebug.h"
#include "ui/UiLayer.h"
#include "ui/WaitLayer.h"
#include "ui/WindowLayer.h"
#include "ui/WindowManager_New.h"
#include "ui/_LayerBase.h"
#include "util/GameSession.h"
#include "view/common/GameRefreshControl.h"
#include "view/common/RefreshView.h"

namespace {

using global::GlobalRef;

class GameTest : public ShellTest {};

TEST_F(GameTest, TheWholeStartUpRunsInsideTheAddBeforeTheTopLayer) {
    auto v = makeVossa();
    runtime->stage().addChild(v);
    // Steps past the one-second logo, because the entry object builds the game root after it and
    // game() is null until then.
    runUntil(1000);
    // The module's models saw "logining"; its start event ran with the root
    // and its layers up and before the top layer existed.
    EXPECT_EQ(PreloadTrace::lines, (std::vector<std::string>{"models: status logining",
                                                             "start: root set, layers 8, top layer none"}));
    EXPECT_TRUE(lightmvc::ModuleManager::getInstance().checkLoad("preload"));
    EXPECT_EQ(global::GameStatus::status(), global::GameStatus::ST_Logining);
    EXPECT_TRUE(rt::SoundManager::getInstance().hasSound("loading"));
    EXPECT_EQ(util::GameSession::instance().root(), v->game());
}

TEST_F(GameTest, TheRootHoldsOnlyTheLayers) {
    auto v = makeVossa();
    runtime->stage().addChild(v);
    runUntil(1000);
    const auto& layers = ui::LayerController::instance();
    const std::vector<std::shared_ptr<rt::DisplayObject>> expected{
        layers.newWindowLayer(), layers.windowLayer(),   layers.uiLayer(),    layers.guideLayer(),
        layers.waitLayer(),      layers.registerLayer(), layers.floatLayer(), layers.webWaiterLayer()};
    // Vector equality compares the pointers in order, so this fixes the stacking from bottom to
    // top as well as the absence of a ninth child.
    EXPECT_EQ(v->game()->children(), expected);
    EXPECT_EQ(v->getChildIndex(*v->game()), 0);
    EXPECT_EQ(ui::WindowManager_New::getInstance().windowLayer(), layers.newWindowLayer());
}

TEST_F(GameTest, AGameRootStartsOnceWhenAddedAgain) {
    auto game = std::make_shared<shell::Game>();
    EXPECT_TRUE(PreloadTrace::lines.empty()) << "off the stage it waits";
    runtime->stage().addChild(game);
    runtime->stage().removeChild(game);
    runtime->stage().addChild(game);
    // One load and one start leave two trace lines, so a second start on the repeated add would
    // show up as extra lines.
    EXPECT_EQ(PreloadTrace::lines.size(), 2u);
    EXPECT_EQ(game->numChildren(), 8);
}

TEST_F(GameTest, WithoutAPreloadConfigurationTheLoadIsOnlyLogged) {
    // Undoes the factory that start() installed; it must come before the add, since the add is
    // what starts the load.
    shell::Game::setPreloadConfig(nullptr);
    runtime->stage().addChild(std::make_shared<shell::Game>());
    EXPECT_FALSE(lightmvc::ModuleManager::getInstance().checkLoad("preload"));
    EXPECT_EQ(global::GameStatus::status(), global::GameStatus::ST_Logining);
}

TEST_F(GameTest, TheGameRootAnswersFreshAndGuideOnTheConsole) {
    if (!ui::TAbDebug::buildAllowsConsole()) GTEST_SKIP() << "a build without the console";
    rt::test::TempDataDir data;
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the entry object is made.
    std::ofstream(data.path / "assets" / "application.xml")
        << "<application><id>vossa.debug</id></application>";
    auto v = makeVossa();
    runtime->stage().addChild(v);
    runUntil(1000);
    const auto command = [this](const std::string& line) {
        runtime->keyDown(rt::Keyboard::TAB);
        runtime->frame();
        runtime->textInput(line);
        runtime->keyDown(rt::Keyboard::ENTER);
        runtime->frame();
    };
    command("guide");  // needs the level
    EXPECT_FALSE(global::LevelGuideManager::debugLevel());
    command("guide 12");
    EXPECT_EQ(global::LevelGuideManager::debugLevel(), 12);

    // "fresh" refreshes only while the refresh switch is on.
    const auto refreshViews = [&] {
        int n = 0;
        // The cast yields null for other views and the comparison adds 1 or 0, so n counts the
        // refresh views.
        for (const auto& child : v->topLayer()->children())
            n += dynamic_cast<view::RefreshView*>(child.get()) != nullptr;
        return n;
    };
    view::GameRefreshControl::freshSwitch = false;
    command("fresh");
    EXPECT_EQ(refreshViews(), 0);
    view::GameRefreshControl::freshSwitch = true;
    command("fresh");
    EXPECT_EQ(refreshViews(), 1);
    // resetServices() does not touch this manager, so the level 12 set above would carry over into
    // later tests in the process.
    global::LevelGuideManager::reset();
}

}  // namespace
