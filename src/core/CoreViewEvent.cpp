#include "core/CoreViewEvent.h"

namespace core {

CoreViewEvent::CoreViewEvent(std::string type, const Data& data) : LightEvent(std::move(type), data) {
    fill(data, "scene", scene);
    fill(data, "label", label);
    if (auto it = data.find("windowType"); it != data.end())
        windowType = std::any_cast<std::type_index>(it->second);
    if (auto it = data.find("data"); it != data.end()) this->data = it->second;
}

}  // namespace core
