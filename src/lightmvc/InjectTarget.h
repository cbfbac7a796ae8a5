// The class identities the injector works with: a key (the class values are
// looked up under) and a target (the class built for a key, with its injected
// fields and the pointer conversions between the two).
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "lightmvc/ClassName.h"
#include "lightmvc/InjectDecl.h"

namespace lightmvc {

struct InjectKey {
    std::type_index type;
    std::string name;

    template <class K>
    static const InjectKey& of() {
        static const InjectKey key{typeid(K), className(typeid(K))};
        return key;
    }
};

struct InjectTarget {
    std::type_index type;
    std::string name;
    // Builds the class with no arguments (the pointer is to the class itself);
    // null for a class that cannot be built so.
    std::shared_ptr<void> (*create)() = nullptr;
    // A pointer to the class as a pointer to the key class, and back; back
    // gives nullptr when the key object is not of this class.
    void* (*toKey)(void* target) = nullptr;
    void* (*fromKey)(void* key) = nullptr;
    // The class's injected fields, in declaration order.
    std::vector<InjectNode> (*describe)() = nullptr;

    template <class K, class Impl>
    static const InjectTarget& of() {
        static_assert(std::is_base_of_v<K, Impl>, "the target class must be the key or derive from it");
        static_assert(std::is_same_v<K, Impl> || std::is_polymorphic_v<K>,
                      "a key with another target class must be polymorphic");
        static const InjectTarget target{
            typeid(Impl),
            className(typeid(Impl)),
            createFn<Impl>(),
            [](void* t) -> void* { return static_cast<K*>(static_cast<Impl*>(t)); },
            [](void* k) -> void* {
                if constexpr (std::is_same_v<K, Impl>)
                    return k;
                else
                    return dynamic_cast<Impl*>(static_cast<K*>(k));
            },
            &InjectDecl<Impl>::describe};
        return target;
    }

private:
    template <class Impl>
    static constexpr std::shared_ptr<void> (*createFn())() {
        if constexpr (std::is_default_constructible_v<Impl> && !std::is_abstract_v<Impl>)
            return []() -> std::shared_ptr<void> { return std::make_shared<Impl>(); };
        else
            return nullptr;
    }
};

}  // namespace lightmvc
