// The model map: each model is one instance of its own class in the injector,
// made when it is mapped and told to destory when it is unmapped.
#pragma once

#include "lightmvc/IModel.h"
#include "lightmvc/InjectTarget.h"

namespace lightmvc {

class IModelMap {
public:
    virtual ~IModelMap() = default;

    // Maps the class as a single instance and creates it at once; a class
    // mapped already keeps its model and nothing new is made.
    virtual void map(const InjectKey& key, const InjectTarget& target) = 0;
    // When mapped: the held model's destory (through `destory`, which gets
    // the instance as an object of the key class), then the unmapping.
    virtual void unmap(std::type_index key, void (*destory)(void* model)) = 0;

    template <class M>
    void map() {
        map(InjectKey::of<M>(), InjectTarget::of<M, M>());
    }
    template <class M>
    void unmap() {
        static_assert(std::is_base_of_v<IModel, M>, "a model derives from IModel");
        unmap(typeid(M), [](void* m) { static_cast<M*>(m)->destory(); });
    }
};

}  // namespace lightmvc
