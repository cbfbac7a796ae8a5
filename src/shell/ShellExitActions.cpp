#include "shell/ShellExitActions.h"

#include "core/Music.h"
#include "login/PlatformManager.h"
#include "runtime/DelayedCall.h"
#include "runtime/DeviceInfo.h"

namespace shell {

bool ShellExitActions::supportPlatExit() const {
    return login::PlatformManager::getInstance().supportPlatExit();
}

void ShellExitActions::platExit() {
    login::PlatformManager::getInstance().platExit();
}

void ShellExitActions::exitAfter(double delaySeconds) {
    if (delaySeconds <= 0) return ShellExitActions().exitGame();
    rt::DelayedCall::create(delaySeconds, [] { ShellExitActions().exitGame(); });
}

void ShellExitActions::exitGame() {
    core::Music::stopForExitGame();
    rt::DeviceInfo::instance().exit(0);
}

}  // namespace shell
