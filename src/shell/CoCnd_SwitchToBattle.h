// The command of "switchToBattle": enters the battle of the event's mode 0.1 s
// later, once the reply that raised it has been fully handled.
#pragma once

#include "lightmvc/Command.h"
#include "lightmvc/InjectDecl.h"

namespace core {
class CoreSwitchEvent;
}

namespace shell {

class CoCnd_SwitchToBattle : public lightmvc::Command {
public:
    static constexpr double EnterDelay = 0.1;

    static void declareInjections(lightmvc::InjectDecl<CoCnd_SwitchToBattle>& d);

    void excute() override;

    core::CoreSwitchEvent* evt = nullptr;
};

}  // namespace shell
