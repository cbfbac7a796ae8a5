// The configuration of the module "preload": the table loader, the player's
// first-steps model and the settings (made once per process and kept through
// unloads), the login screen with its driver, and the commands of
// "startPreload" and "gamestartup" (each once per load) and "startLogin".
#pragma once

#include <string>

#include "lightmvc/ModuleCofig.h"

namespace login {

class PreloadConfig : public lightmvc::ModuleCofig {
public:
    static inline const std::string NAME = "preload";

    PreloadConfig();

protected:
    void registerModel() override;
    void registerMediator() override;
    void regitserCommand() override;
    void unRegisterCommand() override;
    void unRegisterMediator() override;
    void unRegisterModel() override;
};

}  // namespace login
