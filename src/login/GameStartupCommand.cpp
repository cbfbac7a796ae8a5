/*
 * Hands control from login to the game in a single pass through excute, the steps running in a
 * fixed order. The factory for the core module waits in a function-local static, so setCoreModule
 * has to run before excute for that run to register it.
 */
#include "login/GameStartupCommand.h"

#include <utility>

#include "core/CoreEvent.h"
#include "global/GameStatus.h"
#include "global/GlobalRef.h"
#include "lightmvc/IInjector.h"
#include "lightmvc/ILogger.h"
#include "login/JPushControl.h"
#include "runtime/EventDispatcher.h"

namespace login {

namespace {

lightmvc::ModuleManager::Factory& coreModule() {
    static lightmvc::ModuleManager::Factory factory;
    return factory;
}

}  // namespace

void GameStartupCommand::declareInjections(lightmvc::InjectDecl<GameStartupCommand>& d) {
    d.field("injector", &GameStartupCommand::injector)
        .field("logger", &GameStartupCommand::logger)
        .field("dispatcher", &GameStartupCommand::dispatcher);
}

void GameStartupCommand::setCoreModule(lightmvc::ModuleManager::Factory factory) {
    coreModule() = std::move(factory);
}

void GameStartupCommand::excute() {
    if (logger) logger->info("开始进入游戏");
    global::GameStatus::setStatus(global::GameStatus::ST_GameOngoing);
    auto& modules = lightmvc::ModuleManager::getInstance();
    // An unset factory skips only the registration; the load is still attempted. Loading comes
    // before the dispatch below, so listeners the module adds while loading are in place for the
    // event.
    if (coreModule()) modules.registerModule("coremodule", coreModule());
    modules.loadmodule("coremodule");
    if (dispatcher) {
        core::CoreEvent start(core::CoreEvent::StartInitGame);
        dispatcher->dispatchEvent(start);
    }
    global::GlobalRef::setFrameRate(GameFrameRate);
    // The push service learns the player's account at every entry.
    JPushControl::initJpush();
}

}  // namespace login
