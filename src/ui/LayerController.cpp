#include "ui/LayerController.h"

namespace ui {

namespace {
std::unique_ptr<LayerController>& instanceSlot() {
    static std::unique_ptr<LayerController> slot;
    return slot;
}
}  // namespace

LayerController& LayerController::instance() {
    if (!instanceSlot()) instanceSlot().reset(new LayerController());
    return *instanceSlot();
}

void LayerController::reset() {
    instanceSlot().reset();
}

void LayerController::init(rt::DisplayObjectContainer& root) {
    _webWaiter = root.addChild(std::make_shared<WebWaitLayer>());
}

void LayerController::clear() {
    if (!_webWaiter) return;
    if (auto* parent = _webWaiter->parent()) {
        parent->removeChild(*_webWaiter);
        _webWaiter->destory();
    }
    _webWaiter.reset();
}

}  // namespace ui
