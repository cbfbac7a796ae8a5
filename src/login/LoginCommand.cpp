/*
 * Prepares the channel platform before LoginControl subscribes to its login result; without a
 * logger only the log line is lost.
 */
#include "login/LoginCommand.h"

#include "lightmvc/ILogger.h"
#include "login/LoginControl.h"
#include "login/PlatformManager.h"

namespace login {

void LoginCommand::declareInjections(lightmvc::InjectDecl<LoginCommand>& d) {
    d.field("logger", &LoginCommand::logger);
}

void LoginCommand::excute() {
    if (logger) logger->info("开始登陆");
    PlatformManager::getInstance().init();
    LoginControl::getInstance().showLoginInterface();
}

}  // namespace login
