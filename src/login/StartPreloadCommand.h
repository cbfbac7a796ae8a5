// The command of "startPreload": builds the login screen, which binds the
// login driver, and plays the loading music.
#pragma once

#include "lightmvc/Command.h"
#include "lightmvc/InjectDecl.h"

namespace xmldata {
class XMLLoader_MD;
}

namespace login {

class SystemMD;

class StartPreloadCommand : public lightmvc::Command {
public:
    static void declareInjections(lightmvc::InjectDecl<StartPreloadCommand>& d);

    void excute() override;

    xmldata::XMLLoader_MD* xmlLoader = nullptr;
    SystemMD* systemMD = nullptr;
};

}  // namespace login
