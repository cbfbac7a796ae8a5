// The command of "startLogin": initialises the channel platform and opens
// the channel login. The live road starts the login from the login driver.
#pragma once

#include "lightmvc/Command.h"
#include "lightmvc/InjectDecl.h"

namespace lightmvc {
class ILogger;
}

namespace login {

class LoginCommand : public lightmvc::Command {
public:
    static void declareInjections(lightmvc::InjectDecl<LoginCommand>& d);

    void excute() override;

    lightmvc::ILogger* logger = nullptr;
};

}  // namespace login
