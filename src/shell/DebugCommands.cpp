/*
 * Fills the console's registry with the commands handled here, then calls two installers that
 * bring in the shared view commands and the story command.
 */
#include "shell/DebugCommands.h"

#include "global/LevelGuideManager.h"
#include "shell/SwitchSceneController.h"
#include "ui/TAbDebug.h"
#include "view/common/GameRefreshControl.h"
#include "view/common/SharedDebugCommands.h"

namespace shell {

void installDebugCommands() {
    using ui::TAbDebug;
    // The handler must accept an argument list to fit the registry, but the refresh ignores it.
    TAbDebug::addCommand("fresh", [](const TAbDebug::Arguments&) { view::GameRefreshControl::refresh(); });
    TAbDebug::addCommand(
        "guide",
        [](const TAbDebug::Arguments& args) {
            global::LevelGuideManager::startGuideDebug(*TAbDebug::intArg(args, 0));
        },
        1);
    view::installSharedDebugCommands();
    installStoryDebugCommand();
}

}  // namespace shell
