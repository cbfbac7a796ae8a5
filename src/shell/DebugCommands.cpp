#include "shell/DebugCommands.h"

#include "global/LevelGuideManager.h"
#include "login/LoginDebugCommands.h"
#include "login/PreloadMediatorNew.h"
#include "shell/SwitchSceneController.h"
#include "ui/TAbDebug.h"
#include "view/common/GameRefreshControl.h"
#include "view/common/SharedDebugCommands.h"

namespace shell {

void installDebugCommands() {
    using ui::TAbDebug;
    TAbDebug::addCommand("fresh", [](const TAbDebug::Arguments&) { view::GameRefreshControl::refresh(); });
    TAbDebug::addCommand(
        "guide",
        [](const TAbDebug::Arguments& args) {
            global::LevelGuideManager::startGuideDebug(*TAbDebug::intArg(args, 0));
        },
        1);
    view::installSharedDebugCommands();
    installStoryDebugCommand();
    TAbDebug::addCommand("tifu", [](const TAbDebug::Arguments&) {
        if (auto* driver = login::PreloadMediatorNew::live()) driver->showWebTongzhi();
    });
    login::installLoginDebugCommands();
}

}  // namespace shell
