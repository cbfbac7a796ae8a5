/*
 * Reads and writes named values inside one std::any; when that holds a whole value and not a map,
 * find returns null for every key, so has is false and parent comes back empty.
 */
#include "ui/WindowParams.h"

namespace ui {

const std::any* WindowParams::find(const std::string& key) const {
    const auto* object = std::any_cast<Object>(&value_);
    if (!object) return nullptr;
    auto it = object->find(key);
    return it == object->end() ? nullptr : &it->second;
}

bool WindowParams::has(const std::string& key) const {
    return find(key) != nullptr;
}

void WindowParams::set(const std::string& key, std::any value) {
    if (!isObject()) value_ = Object{};
    std::any_cast<Object&>(value_)[key] = std::move(value);
}

std::weak_ptr<_WindowBase> WindowParams::parent() const {
    // any_cast matches only the exact stored type, so each kind of pointer is tried in turn;
    // either way the result does not keep the parent alive.
    if (const auto* weak = get<std::weak_ptr<_WindowBase>>(PARENT)) return *weak;
    if (const auto* shared = get<std::shared_ptr<_WindowBase>>(PARENT)) return *shared;
    return {};
}

}  // namespace ui
