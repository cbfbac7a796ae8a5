/*
 * Adds the console command "paidui", whose handler hands its two integer arguments, wait first and
 * count second, to the queue control.
 */
#include "login/LoginDebugCommands.h"

#include "login/PaiduiControl.h"
#include "ui/TAbDebug.h"

namespace login {

void installLoginDebugCommands() {
    using ui::TAbDebug;
    TAbDebug::addCommand(
        "paidui",
        [](const TAbDebug::Arguments& args) {
            PaiduiControl::getInstance().setTimeAndNum("测试服务器", *TAbDebug::intArg(args, 0),
                                                       *TAbDebug::intArg(args, 1));
        },
        2);
}

}  // namespace login
