/*
 * Copies "battleType" from the payload into its field; raise builds such an event and dispatches
 * it in one call.
 */
#include "core/CoreSwitchEvent.h"

#include "lightmvc/Context.h"
#include "runtime/EventDispatcher.h"

namespace core {

CoreSwitchEvent::CoreSwitchEvent(std::string type, const Data& payload)
    : LightEvent(std::move(type), payload) {
    fill(payload, "battleType", battleType);
}

void CoreSwitchEvent::raise(const std::string& keyword) {
    // A local object, gone when raise returns.
    CoreSwitchEvent event(SwitchToBattle, {{"battleType", keyword}});
    lightmvc::Context::getInsance().coreDispatcher().dispatchEvent(event);
}

}  // namespace core
