/*
 * Reads event flags and numbers out of the untyped payload by exact stored type.
 */
#include "lightmvc/LightEvent.h"

#include <cstdint>

namespace lightmvc {

LightEvent::LightEvent(std::string type, const Data& payload)
    : rt::Event(std::move(type), flag(payload, "bubbles"), flag(payload, "cancelable")) {}

// An absent key reads as false; a value that is not a bool throws.
bool LightEvent::flag(const Data& data, const char* name) {
    auto it = data.find(name);
    return it != data.end() && std::any_cast<bool>(it->second);
}

// An int 3 becomes 3.0; a bool gives nullopt.
std::optional<double> LightEvent::numberOf(const std::any& value) {
    if (auto* v = std::any_cast<int>(&value)) return *v;
    if (auto* v = std::any_cast<double>(&value)) return *v;
    if (auto* v = std::any_cast<std::int64_t>(&value)) return static_cast<double>(*v);
    if (auto* v = std::any_cast<unsigned>(&value)) return *v;
    if (auto* v = std::any_cast<float>(&value)) return *v;
    return std::nullopt;
}

}  // namespace lightmvc
