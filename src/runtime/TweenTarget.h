// What a tween animates: the identity of an object (the key that
// killTweensOf and overwriting go by) and a way to find its properties by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/TweenProperty.h"
#include "runtime/Tweenable.h"

namespace rt {

// The identity of an object as the engine keys it: the address of the whole
// object, so that a pointer to any of its bases names the same target.
template <class T>
const void* tweenKey(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return object ? dynamic_cast<const void*>(object) : nullptr;
    } else {
        return object;
    }
}

class TweenTarget {
public:
    using Resolver = std::function<TweenProperty(std::string_view name)>;
    using PropertyTable = std::vector<std::pair<std::string, TweenProperty>>;

    // A program object with named properties. The engine holds a plain
    // pointer: the object kills its tweens before it goes (its `destory`).
    TweenTarget(Tweenable* object);  // implicit: reads like the call it replaces
    // The same, sharing ownership: the object lives as long as its tweens.
    TweenTarget(std::shared_ptr<Tweenable> object);

    // Any object, with its tweenable properties listed here.
    template <class T>
    TweenTarget(T* object, PropertyTable properties)
        : TweenTarget(tweenKey(object), tableResolver(std::move(properties))) {}

    // Any object, with a function that finds its properties; `keepAlive`, when
    // set, is held as long as the tweens of this target.
    TweenTarget(const void* key, Resolver resolver, std::shared_ptr<const void> keepAlive = nullptr);

    const void* key() const { return key_; }
    const std::shared_ptr<const void>& keepAlive() const { return keepAlive_; }

    // Throws std::invalid_argument naming the property when the target has none of that name.
    TweenProperty property(std::string_view name) const;

private:
    static Resolver tableResolver(PropertyTable properties);

    const void* key_ = nullptr;
    Resolver resolve_;
    std::shared_ptr<const void> keepAlive_;
};

}  // namespace rt
