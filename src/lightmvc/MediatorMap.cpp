#include "lightmvc/MediatorMap.h"

#include "lightmvc/MvcError.h"

namespace lightmvc {

void MediatorMap::map(const MediatorBinding& binding) {
    _mdDic.insert_or_assign(binding.view.type, binding);
}

void MediatorMap::activeMediator(std::type_index viewClass, void* viewObject, const std::any& data) {
    auto it = _mdDic.find(viewClass);
    if (it == _mdDic.end()) return;
    const MediatorBinding binding = it->second;
    if (_inject->hasMapping(binding.mediator.type))
        throw MediatorNotRecycledError(binding.view.name, binding.mediator.name);
    _inject->mapSingletonValue(binding.view, binding.viewTarget, binding.viewFromObject(viewObject));
    _inject->mapSingleton(binding.mediator, binding.mediatorTarget);
    std::shared_ptr<void> mediator = _inject->createInstance(binding.mediator.type);
    if (mediator) binding.asMediator(mediator.get())->initialize(data);
}

void MediatorMap::inactiveMediator(std::type_index viewClass, void* viewObject) {
    auto it = _mdDic.find(viewClass);
    if (it == _mdDic.end()) return;
    const MediatorBinding binding = it->second;
    std::shared_ptr<void> mediator = _inject->getInstance(binding.mediator.type);
    if (!mediator) return;
    // A second view of the class that never got a mediator (its bind failed)
    // must not take down the mediator of the view that holds it.
    std::shared_ptr<void> boundView = _inject->getInstance(binding.view.type);
    if (boundView && boundView.get() != binding.viewFromObject(viewObject)) return;
    binding.asMediator(mediator.get())->destroy();
    _inject->unmap(binding.mediator.type);
    _inject->unmap(binding.view.type);
}

void MediatorMap::unmap(std::type_index viewClass) {
    auto it = _mdDic.find(viewClass);
    if (it == _mdDic.end()) return;
    const MediatorBinding binding = it->second;
    _mdDic.erase(it);
    if (_inject->hasMapping(binding.mediator.type)) {
        std::shared_ptr<void> mediator = _inject->getInstance(binding.mediator.type);
        if (mediator) binding.asMediator(mediator.get())->destroy();
        _inject->unmap(binding.mediator.type);
    }
    if (_inject->hasMapping(binding.view.type)) _inject->unmap(binding.view.type);
}

void MediatorMap::checkMap() const {
    for (const auto& [view, binding] : _mdDic) (void)_inject->hasMapping(binding.mediator.type);
}

}  // namespace lightmvc
