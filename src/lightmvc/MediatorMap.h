// The mediator map over the context's injector: a table from view class to
// its mediator binding.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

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
    // Stops watching the views that are still bound.
    ~MediatorMap() override;
    MediatorMap(const MediatorMap&) = delete;
    MediatorMap& operator=(const MediatorMap&) = delete;

    void map(const MediatorBinding& binding) override;
    void unmap(std::type_index viewClass) override;
    void activeMediator(std::type_index viewClass, void* viewObject, const std::any& data) override;
    void inactiveMediator(std::type_index viewClass, void* viewObject) override;

    // Tests for every pair whether its mediator class is still mapped;
    // changes nothing and reports nothing.
    void checkMap() const;
    // The view classes mapped, in no particular order.
    std::vector<std::type_index> mappedViews() const;

private:
    struct ViewWatch;
    // A bound view that is an event dispatcher, and the watch that a
    // listener of it holds: the listener goes with the view, and the watch
    // then unbinds what the view left bound.
    struct Watched {
        rt::EventDispatcher* view = nullptr;
        std::weak_ptr<ViewWatch> watch;
    };

    void watch(const MediatorBinding& binding, void* view);
    void unwatch(std::type_index viewClass);
    void viewGone(const MediatorBinding& binding);
    // Destroys the live mediator of the binding and unmaps it and the view.
    void release(const MediatorBinding& binding);

    IInjector* _inject;
    std::unordered_map<std::type_index, MediatorBinding> _mdDic;
    std::unordered_map<std::type_index, Watched> _watched;
    // Watches outlive the map in the views they sit on; they act only while this lives.
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace lightmvc
