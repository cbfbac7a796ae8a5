// The configuration of the module "coremodule", the game after login: its
// load makes every feature model (in the registry's order), maps the main
// UI layer and the popup windows to their mediators and maps the commands of
// the core events. The models stay through an unload (a battle); clearModel
// removes them when the game is cleared.
#pragma once

#include <string>

#include "lightmvc/ModuleCofig.h"

namespace shell {

class CoreConfig : public lightmvc::ModuleCofig {
public:
    static inline const std::string NAME = "coremodule";

    CoreConfig();

    // Unmaps every model of the registry, in its order: each model's
    // destory runs and it is dropped. A model not mapped is passed over, so
    // a second call does nothing.
    static void clearModel();

protected:
    void registerModel() override;
    void registerMediator() override;
    void regitserCommand() override;
    void unRegisterCommand() override;
    // Unmaps the popup windows' pairs (a bound window's mediator is destroyed
    // at once) except those kept through an unload; the main UI layer's pair
    // stays too.
    void unRegisterMediator() override;
    // The models stay mapped, with their state, through an unload.
    void unRegisterModel() override;

private:
    void registerWindow();
};

}  // namespace shell
