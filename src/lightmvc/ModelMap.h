// The model map over the context's injector; it keeps no table of its own.
#pragma once

#include "lightmvc/IInjector.h"
#include "lightmvc/IModelMap.h"

namespace lightmvc {

class ModelMap : public IModelMap {
public:
    using IModelMap::map;
    using IModelMap::unmap;

    explicit ModelMap(IInjector& inject) : _inject(&inject) {}

    void map(const InjectKey& key, const InjectTarget& target) override;
    void unmap(std::type_index key, void (*destory)(void* model)) override;

private:
    IInjector* _inject;
};

}  // namespace lightmvc
