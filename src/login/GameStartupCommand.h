// The command of "gamestartup": the hand-over from the login road to the
// game. It loads the module "coremodule" (whose configuration the shell
// installs, since it lies above the login road) and asks for the player's
// state.
#pragma once

#include "lightmvc/Command.h"
#include "lightmvc/InjectDecl.h"
#include "lightmvc/ModuleManager.h"

namespace rt {
class EventDispatcher;
}
namespace lightmvc {
class IInjector;
class ILogger;
}  // namespace lightmvc

namespace login {

class GameStartupCommand : public lightmvc::Command {
public:
    static constexpr int GameFrameRate = 30;

    static void declareInjections(lightmvc::InjectDecl<GameStartupCommand>& d);

    // The configuration class of "coremodule"; the shell installs it at
    // start-up. Without one the module cannot load and only the log says so.
    static void setCoreModule(lightmvc::ModuleManager::Factory factory);

    // Logs the start, sets the game status "gameOngoing", registers and loads
    // "coremodule", raises "startInitGame" on the core dispatcher, sets the
    // game's frame rate and starts the push registration.
    void excute() override;

    lightmvc::IInjector* injector = nullptr;
    lightmvc::ILogger* logger = nullptr;
    rt::EventDispatcher* dispatcher = nullptr;
};

}  // namespace login
