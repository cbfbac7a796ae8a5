/*
 * Turns each kind of target into the same three parts: an identity key, a function that finds
 * properties by name, and an optional owner that keeps the object alive. The constructors all end
 * in the one taking a key and a resolver, so its null check covers them all.
 */
#include "runtime/TweenTarget.h"

#include <stdexcept>

#include "runtime/DisplayObject.h"
#include "runtime/TweenDisplay.h"

namespace rt {

TweenTarget::TweenTarget(Tweenable* object)
    : TweenTarget(tweenKey(object), [object](std::string_view name) { return object->tweenProperty(name); }) {
}

// The resolver captures only the raw pointer, leaving ownership to keepAlive_; a shared capture
// would prolong the object's life with every copy of the resolver.
TweenTarget::TweenTarget(std::shared_ptr<Tweenable> object)
    : TweenTarget(
          tweenKey(object.get()),
          [raw = object.get()](std::string_view name) { return raw->tweenProperty(name); }, object) {}

TweenTarget::TweenTarget(const void* key, Resolver resolver, std::shared_ptr<const void> keepAlive)
    : key_(key), resolve_(std::move(resolver)), keepAlive_(std::move(keepAlive)) {
    if (!key_) throw std::invalid_argument("tween target is null");
}

TweenProperty TweenTarget::property(std::string_view name) const {
    // A missing resolver is treated like an unknown name and ends in the same exception.
    TweenProperty p = resolve_ ? resolve_(name) : TweenProperty();
    if (!p) throw std::invalid_argument("tween target has no numeric property \"" + std::string(name) + "\"");
    return p;
}

TweenTarget::Resolver TweenTarget::displayResolver(DisplayObject* object) {
    return [object](std::string_view name) {
        if (auto* own = dynamic_cast<Tweenable*>(object)) {
            // An empty answer from the object's own lookup falls through to the display
            // properties.
            if (TweenProperty p = own->tweenProperty(name)) return p;
        }
        return displayTweenProperty(*object, name);
    };
}

TweenTarget::Resolver TweenTarget::tableResolver(PropertyTable properties) {
    return [table = std::move(properties)](std::string_view name) {
        // With duplicate names the first entry wins.
        for (const auto& [n, p] : table)
            if (n == name) return p;
        return TweenProperty();
    };
}

}  // namespace rt
