/*
 * Passes the back key's questions and actions on to the platform manager and the view utilities,
 * keeping no state.
 */
#include "shell/ShellExitActions.h"

#include "login/PlatformManager.h"
#include "view/common/Util.h"

namespace shell {

bool ShellExitActions::supportPlatExit() const {
    return login::PlatformManager::getInstance().supportPlatExit();
}

void ShellExitActions::platExit() {
    login::PlatformManager::getInstance().platExit();
}

void ShellExitActions::beforeExit() {
    view::Util::beforeExit();
}

// Being static, it can be handed out by address as an exit callback without an object.
void ShellExitActions::exitAfter(double delaySeconds) {
    view::Util::exitGame(delaySeconds);
}

void ShellExitActions::exitGame() {
    view::Util::exitGame();
}

}  // namespace shell
