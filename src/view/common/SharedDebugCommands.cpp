/*
 * Registers two debug commands that forward to shared view operations and ignore whatever
 * arguments are typed after them.
 */
#include "view/common/SharedDebugCommands.h"

#include "ui/TAbDebug.h"
#include "view/common/CommonControlFun.h"

namespace view {

void installSharedDebugCommands() {
    using ui::TAbDebug;
    TAbDebug::addCommand("jiban", [](const TAbDebug::Arguments&) { CommonControlFun::showJibanSendCard(); });
    TAbDebug::addCommand("upgrade",
                         [](const TAbDebug::Arguments&) { CommonControlFun::proccessCardUpgradeGuide(); });
}

}  // namespace view
