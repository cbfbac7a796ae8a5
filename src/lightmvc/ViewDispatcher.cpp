/*
 * Holds one dispatcher in a static slot that getInstance fills on demand. The constructor runs
 * before the slot is assigned, so it throws only when an instance is already stored.
 */
#include "lightmvc/ViewDispatcher.h"

#include <memory>

#include "lightmvc/MvcError.h"

namespace lightmvc {

namespace {
std::unique_ptr<ViewDispatcher>& instanceSlot() {
    static std::unique_ptr<ViewDispatcher> instance;
    return instance;
}
}  // namespace

ViewDispatcher::ViewDispatcher() {
    if (instanceSlot()) throw SingletonError("ViewDispatcher 已经实例化了");
}

ViewDispatcher& ViewDispatcher::getInstance() {
    if (!instanceSlot()) instanceSlot() = std::make_unique<ViewDispatcher>();
    return *instanceSlot();
}

void ViewDispatcher::reset() {
    instanceSlot().reset();
}

}  // namespace lightmvc
