/*
 * Passes type and payload to LightEvent without adding any fields.
 */
#include "core/CoreEvent.h"

namespace core {

CoreEvent::CoreEvent(std::string type, const Data& payload) : LightEvent(std::move(type), payload) {}

}  // namespace core
