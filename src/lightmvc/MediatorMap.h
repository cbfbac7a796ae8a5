// The mediator map over the context's injector: a table from view class to
// its mediator binding.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "lightmvc/IInjector.h"
#include "lightmvc/IMediatorMap.h"

namespace lightmvc {

class MediatorMap : public IMediatorMap {
public:
    using IMediatorMap::activeMediator;
    using IMediatorMap::inactiveMediator;
    using IMediatorMap::map;
    using IMediatorMap::unmap;

    explicit MediatorMap(IInjector& inject) : _inject(&inject) {}

    void map(const MediatorBinding& binding) override;
    void unmap(std::type_index viewClass) override;
    void activeMediator(std::type_index viewClass, void* viewObject, const std::any& data) override;
    void inactiveMediator(std::type_index viewClass, void* viewObject) override;

    // Tests for every pair whether its mediator class is still mapped;
    // changes nothing and reports nothing.
    void checkMap() const;

private:
    IInjector* _inject;
    std::unordered_map<std::type_index, MediatorBinding> _mdDic;
};

}  // namespace lightmvc
