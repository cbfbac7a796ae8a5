/*
 * Registers the logger field under the name "logger" for the framework's injection.
 */
#include "login/UserInitialMD.h"

#include "lightmvc/ILogger.h"

namespace login {

void UserInitialMD::declareInjections(lightmvc::InjectDecl<UserInitialMD>& d) {
    d.field("logger", &UserInitialMD::logger);
}

}  // namespace login
