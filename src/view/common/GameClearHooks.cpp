/*
 * Keeps the installed steps in one function-local object and runs them on request. Calls such as
 * clearViews go through run, which prefers the installed step and otherwise takes the default, if
 * there is one: only clearViews and clearBattleView have one. Installing a step again replaces the
 * earlier one.
 */
#include "view/common/GameClearHooks.h"

#include <stdexcept>

#include "core/AnimateManager.h"
#include "core/TimerManager.h"
#include "global/GlobalRef.h"
#include "global/Util.h"
#include "lightmvc/ModuleManager.h"
#include "net/ImageCache.h"
#include "runtime/TweenEngine.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"

namespace view {

namespace {

struct Installed {
    GameClearHooks::Step clearModel;
    GameClearHooks::BattleSwitchClearing battle;
    GameClearHooks::Step beforeExit;
    GameClearHooks::Step mainShellReinit;
};

Installed& installed() {
    static Installed hooks;
    return hooks;
}

// An empty step without a fallback does nothing, so callers need not ask first whether a step was
// installed.
void run(const GameClearHooks::Step& step, void (*fallback)() = nullptr) {
    if (step) {
        // A copy: the step may install another while it runs.
        const GameClearHooks::Step held = step;
        held();
    } else if (fallback) {
        fallback();
    }
}

}  // namespace

void GameClearHooks::installClearModel(Step clearModel) {
    installed().clearModel = std::move(clearModel);
}

void GameClearHooks::installBattleSwitchClearing(BattleSwitchClearing steps) {
    // The three steps are replaced together, so one left empty here also drops the one installed
    // before it.
    installed().battle = std::move(steps);
}

void GameClearHooks::installBeforeExit(Step beforeExit) {
    installed().beforeExit = std::move(beforeExit);
}

void GameClearHooks::installMainShellReinit(Step reinit) {
    installed().mainShellReinit = std::move(reinit);
}

void GameClearHooks::defaultClearViews() {
    // Animations, timers and tweens stop before the windows close and the layers go, so none of
    // them is left driving a view that is being taken down.
    core::AnimateManager::clear();
    core::TimerManager::clear();
    rt::TweenEngine::instance().killAll();
    ui::WindowManager::closeAllWindow();
    ui::WindowManager_New::getInstance().clear();
    ui::LayerController::instance().clear();
    try {
        net::ImageCache::reset();
    } catch (const std::logic_error&) {
        // Cleared from inside a picture's callback: a cache cannot go while it
        // serves, so this one stays and finishes its loads.
    }
    lightmvc::ModuleManager::getInstance().unLoadmodule("coremodule");
    global::Util::GC();
}

void GameClearHooks::defaultClearBattleView() {
    // The layers are built only when there is no new window layer and the game root is known;
    // otherwise the call changes nothing.
    if (ui::LayerController::instance().newWindowLayer()) return;
    if (const auto& root = global::GlobalRef::root) ui::initDisplayStack(*root);
}

void GameClearHooks::clearModel() {
    run(installed().clearModel);
}

void GameClearHooks::clearViews() {
    run(installed().battle.clearViews, &defaultClearViews);
}

void GameClearHooks::clearBattleView() {
    run(installed().battle.clearBattleView, &defaultClearBattleView);
}

void GameClearHooks::outOfBattle() {
    run(installed().battle.outOfBattle);
}

void GameClearHooks::beforeExit() {
    run(installed().beforeExit);
}

void GameClearHooks::mainShellReinit() {
    run(installed().mainShellReinit);
}

void GameClearHooks::reset() {
    // Assigning a fresh object drops every step at once, and the two calls with defaults go back
    // to them.
    installed() = Installed{};
}

}  // namespace view
