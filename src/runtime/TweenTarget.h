// What a tween animates: the identity of an object (the key that
// killTweensOf and overwriting go by) and a way to find its properties by name.
#pragma once

#include <concepts>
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

class DisplayObject;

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
    // The same, sharing ownership as described for display objects below.
    TweenTarget(std::shared_ptr<Tweenable> object);

    // A display object, by the property names of TweenDisplay.h; when it is
    // also Tweenable, its own properties come first. The tweens hold it while
    // they may still play (so a display object that only they hold lives until
    // they finish); a finished tween keeps only a weak handle, and is killed
    // if played again after the object has gone.
    template <std::derived_from<DisplayObject> T>
    TweenTarget(const std::shared_ptr<T>& object)  // implicit, as above
        : TweenTarget(tweenKey(object.get()), displayResolver(object.get()), object) {}
    // The same from a plain pointer (such as `this`): held the same way when a
    // shared pointer owns the object, else by the plain pointer.
    template <std::derived_from<DisplayObject> T>
    TweenTarget(T* object)  // implicit, as above
        : TweenTarget(tweenKey(object), displayResolver(object), sharedOrNone(object)) {}

    // Any object, with its tweenable properties listed here.
    template <class T>
    TweenTarget(T* object, PropertyTable properties)
        : TweenTarget(tweenKey(object), tableResolver(std::move(properties))) {}

    // Any object, with a function that finds its properties; `keepAlive`, when
    // set, is held as described for display objects.
    TweenTarget(const void* key, Resolver resolver, std::shared_ptr<const void> keepAlive = nullptr);

    const void* key() const { return key_; }
    const std::shared_ptr<const void>& keepAlive() const { return keepAlive_; }

    // Throws std::invalid_argument naming the property when the target has none of that name.
    TweenProperty property(std::string_view name) const;

private:
    static Resolver tableResolver(PropertyTable properties);
    static Resolver displayResolver(DisplayObject* object);
    template <class T>
    static std::shared_ptr<const void> sharedOrNone(T* object) {
        if (!object) return nullptr;
        return object->weak_from_this().lock();
    }

    const void* key_ = nullptr;
    Resolver resolve_;
    std::shared_ptr<const void> keepAlive_;
};

}  // namespace rt
