// The preload module's model of the player's first steps: it holds only the
// context's logger; the steps themselves live in the login driver.
#pragma once

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Model.h"

namespace lightmvc {
class ILogger;
}

namespace login {

class UserInitialMD : public lightmvc::Model {
public:
    static void declareInjections(lightmvc::InjectDecl<UserInitialMD>& d);

    lightmvc::ILogger* logger = nullptr;
};

}  // namespace login
