/*
 * Creates a model as an injector singleton as soon as it is mapped; unmapping runs destory first,
 * while the model's injected fields are still set.
 */
#include "lightmvc/ModelMap.h"

namespace lightmvc {

void ModelMap::map(const InjectKey& key, const InjectTarget& target) {
    if (_inject->hasMapping(key.type)) return;
    _inject->mapSingleton(key, target);
    _inject->createInstance(key.type);
}

void ModelMap::unmap(std::type_index key, void (*destory)(void* model)) {
    if (!_inject->hasMapping(key)) return;
    if (std::shared_ptr<void> model = _inject->getInstance(key)) destory(model.get());
    _inject->unmap(key);
}

}  // namespace lightmvc
