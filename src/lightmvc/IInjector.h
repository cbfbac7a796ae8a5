// The dependency injector: one instance per key class, created on demand with
// its injected fields filled, or given as a value.
//
// The virtual operations work on class identities; the templates over them
// are how code names classes. Injection runs after construction, never
// creates an instance and never recurses: a field whose class has no instance
// yet stays null.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>

#include "lightmvc/InjectTarget.h"

namespace lightmvc {

class IInjector {
public:
    virtual ~IInjector() = default;

    // The held instance, or a new one (built and injected) when the key is
    // mapped and holds none; null for a key that is not mapped.
    virtual std::shared_ptr<void> createInstance(std::type_index key) = 0;
    virtual bool hasMapping(std::type_index key) const = 0;
    // Maps the key to a class built on demand. A mapped key keeps its first
    // mapping: a second one changes nothing.
    virtual void mapSingleton(const InjectKey& key, const InjectTarget& impl) = 0;
    // Maps as mapSingleton does and makes the value (a pointer to an object of
    // the key class) the held instance. Throws MapValueError when the value is
    // null or not of the key's target class; the key then stays mapped and
    // keeps what it held. The injector does not own the value.
    virtual void mapSingletonValue(const InjectKey& key, const InjectTarget& impl, void* keyValue) = 0;
    // Forgets the mapping; the instance's injected fields are set to null and
    // the instance is dropped.
    virtual void unmap(std::type_index key) = 0;
    // The held instance of a mapped key, or null; never creates one.
    virtual std::shared_ptr<void> getInstance(std::type_index key) const = 0;

    template <class K>
    std::shared_ptr<K> createInstance() {
        return std::static_pointer_cast<K>(createInstance(std::type_index(typeid(K))));
    }
    template <class K>
    bool hasMapping() const {
        return hasMapping(std::type_index(typeid(K)));
    }
    template <class K, class Impl = K>
    void mapSingleton() {
        mapSingleton(InjectKey::of<K>(), InjectTarget::of<K, Impl>());
    }
    template <class K, class Impl = K, class V>
    void mapSingletonValue(V* value) {
        mapSingletonValue(InjectKey::of<K>(), InjectTarget::of<K, Impl>(), asKey<K>(value));
    }
    template <class K>
    void unmap() {
        unmap(std::type_index(typeid(K)));
    }
    template <class K>
    std::shared_ptr<K> getInstance() const {
        return std::static_pointer_cast<K>(getInstance(std::type_index(typeid(K))));
    }

    // A value as a pointer to the key class: converted when it derives from the
    // key, cross-cast at run time otherwise (null when it is no key object).
    template <class K, class V>
    static void* asKey(V* value) {
        if constexpr (std::is_convertible_v<V*, K*>) {
            return static_cast<K*>(value);
        } else {
            static_assert(std::is_polymorphic_v<V> && std::is_polymorphic_v<K>,
                          "a value of an unrelated class needs run-time type information");
            return dynamic_cast<K*>(value);
        }
    }
};

}  // namespace lightmvc
