/*
 * Copies known payload keys into fields; without a "windowType" key that optional stays empty.
 */
#include "core/CoreViewEvent.h"

namespace core {

CoreViewEvent::CoreViewEvent(std::string type, const Data& payload) : LightEvent(std::move(type), payload) {
    fill(payload, "scene", scene);
    fill(payload, "label", label);
    // The any_cast throws std::bad_any_cast unless the value is exactly a std::type_index.
    if (auto it = payload.find("windowType"); it != payload.end())
        windowType = std::any_cast<std::type_index>(it->second);
    if (auto it = payload.find("data"); it != payload.end()) data = it->second;
}

}  // namespace core
