#include "shell/ShellExitActions.h"

#include "core/Music.h"
#include "runtime/DeviceInfo.h"

namespace shell {

void ShellExitActions::exitGame() {
    core::Music::stopForExitGame();
    rt::DeviceInfo::instance().exit(0);
}

}  // namespace shell
