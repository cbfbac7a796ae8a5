/*
 * Copies the mode out of the injected event, then enters the battle from a delayed call.
 */
#include "shell/CoCnd_SwitchToBattle.h"

#include <string>

#include "core/CoreSwitchEvent.h"
#include "runtime/DelayedCall.h"
#include "shell/SwitchSceneController.h"

namespace shell {

void CoCnd_SwitchToBattle::declareInjections(lightmvc::InjectDecl<CoCnd_SwitchToBattle>& d) {
    d.field("evt", &CoCnd_SwitchToBattle::evt);
}

void CoCnd_SwitchToBattle::excute() {
    if (!evt) return;
    // A copy, so that the delayed call needs neither the command nor the event.
    const std::string keyword = evt->battleType;
    rt::DelayedCall::create(EnterDelay,
                            [keyword] { SwitchSceneController::getInstance().enterBattle(keyword); });
}

}  // namespace shell
