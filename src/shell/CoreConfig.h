// The configuration of the module "coremodule", the game after login: its
// load makes every feature model (in the registry's order), maps the main
// UI layer and the popup windows to their mediators and maps the commands of
// the core events. The models stay through an unload (a battle); clearModel
// removes them when the game is cleared.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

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

    // A popup window class of the registry and the ways to reach it.
    struct WindowClass {
        std::type_index type;
        // A new window of the class, without parameters, through the window registry, opened.
        std::function<void()> open;
        // Whether a window of the class is recorded as open.
        std::function<bool()> isOpen;
        // Closes the recorded window of the class, if any.
        std::function<void()> close;
    };
    // Every popup window class that a load maps to its mediator, in the registry's order.
    static std::vector<WindowClass> windowClasses();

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
