/*
 * Brings the client up in one pass once the root has a stage. Sizes and scale are stored first,
 * then the services that take the stage or the root are started, and last the preload module is
 * loaded and told to begin. A factory for that module has to be set before this pass, because init
 * looks for it only then.
 */
#include "shell/Game.h"

#include <algorithm>
#include <utility>

#include "core/Music.h"
#include "core/TimerManager.h"
#include "global/GameStatus.h"
#include "global/GlobalRef.h"
#include "lightmvc/Context.h"
#include "lightmvc/IModuleConfig.h"
#include "lightmvc/ModuleManager.h"
#include "login/PreloadEvent.h"
#include "runtime/Event.h"
#include "runtime/Stage.h"
#include "shell/DebugCommands.h"
#include "ui/DisplayStack.h"
#include "ui/TAbDebug.h"
#include "util/AsyExcute.h"
#include "util/GameSession.h"

namespace shell {

namespace {
// A function-local static is built on first use, so setPreloadConfig works however early it is
// called.
Game::PreloadConfigFactory& preloadConfig() {
    static Game::PreloadConfigFactory factory;
    return factory;
}
}  // namespace

Game::Game() {
    if (stage())
        init();
    else
        addEventListener(rt::Event::ADDED_TO_STAGE, this, &Game::onAddedToStage);
}

Game::~Game() = default;

void Game::setPreloadConfig(PreloadConfigFactory factory) {
    preloadConfig() = std::move(factory);
}

void Game::onAddedToStage(rt::Event&) {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &Game::onAddedToStage);
    init();
}

void Game::init() {
    // The flag is set before any work, so a second call returns at once, even one made while the
    // start-up is still running.
    if (started_) return;
    started_ = true;
    rt::Stage& theStage = *stage();
    // The runtime delivers touches as pointer events already: there is no
    // touch input mode to switch off.
    using global::GlobalRef;
    GlobalRef::width = 640;
    GlobalRef::height = 960;
    // The smaller ratio wins, so the 640 by 960 area fits the screen both ways: a 1920 by 1920
    // screen gives ratios 3 and 2, and the scale is 2.
    GlobalRef::stageWidth = theStage.fullScreenWidth();
    GlobalRef::stageHeight = theStage.fullScreenHeight();
    // Width against width and height against height: the value that stays.
    GlobalRef::scale =
        std::min(GlobalRef::stageWidth / GlobalRef::width, GlobalRef::stageHeight / GlobalRef::height);
    auto self = std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this());
    GlobalRef::root = self;
    GlobalRef::setStage(theStage);

    util::AsyExcute::initStage(theStage);
    core::Music::initSound();
    util::GameSession::instance().setStageAndRoot(theStage, self);
    util::GameSession::instance().startTick();
    // The layers, the scene manager on the bottom one, an empty window registry.
    ui::initDisplayStack(*this);
    core::TimerManager::init();
    ui::TAbDebug::setStage(theStage);
    global::GameStatus::setStatus(global::GameStatus::ST_Logining);
    lightmvc::Context::init();

    auto& modules = lightmvc::ModuleManager::getInstance();
    if (preloadConfig()) modules.registerModule("preload", preloadConfig());
    modules.loadmodule("preload");
    // The event follows the load, so listeners that the module maps while loading are in place to
    // receive it.
    login::PreloadEvent start(login::PreloadEvent::StartPreload);
    lightmvc::Context::getInsance().coreDispatcher().dispatchEvent(start);
    installDebugCommands();
}

}  // namespace shell
