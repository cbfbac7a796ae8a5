/*
 * Owns the display layers of the whole interface and their stacking order. init() builds them and
 * adds them to the root, and clear() takes them down so that init() may run again. The controller
 * itself is a single instance created on first use.
 */
#include "ui/LayerController.h"

#include <stdexcept>

#include "ui/Flowtext.h"
#include "ui/UiLayer.h"
#include "ui/WaitLayer.h"
#include "ui/WindowLayer.h"

namespace ui {

namespace {

std::unique_ptr<LayerController>& instanceSlot() {
    // A function-local static is built at first use, so it does not depend on the initialization
    // order of other globals.
    static std::unique_ptr<LayerController> slot;
    return slot;
}

// A layer on the display tree leaves it and is destroyed; one that is not
// is left alone.
template <class L>
void takeDown(std::shared_ptr<L>& layer) {
    if (!layer) return;
    // Empties the member before the teardown starts, while the local reference keeps the layer
    // alive through removeChild() and destory().
    const std::shared_ptr<L> held = std::move(layer);
    if (auto* parent = held->parent()) {
        parent->removeChild(*held);
        held->destory();
    }
}

}  // namespace

LayerController::LayerController() = default;
LayerController::~LayerController() = default;

LayerController& LayerController::instance() {
    if (!instanceSlot()) instanceSlot().reset(new LayerController());
    return *instanceSlot();
}

void LayerController::reset() {
    // Takes no layer off the display tree; that is the work of clear(). References from instance()
    // dangle afterwards.
    instanceSlot().reset();
}

void LayerController::init(rt::DisplayObjectContainer& root) {
    // _webWaiter is the last layer made, and it stands for the whole set in this test.
    if (_webWaiter) throw std::logic_error("the display layers stand already; clear them first");
    _windowLayer = std::make_shared<WindowLayer>();
    _uiLayer = std::make_shared<UiLayer>();
    _guideLayer = std::make_shared<GuideLayer>();
    _floatLayer = std::make_shared<FloatLayer>();
    _waitLayer = std::make_shared<WaitLayer>();
    _newWindowLayer = std::make_shared<WindowLayer>();
    _registerLayer = std::make_shared<rt::Sprite>();
    // The order of addChild is the stacking order, bottom first: new windows lie under everything
    // and the web waiter covers all the rest.
    root.addChild(_newWindowLayer);
    root.addChild(_windowLayer);
    root.addChild(_uiLayer);
    root.addChild(_guideLayer);
    root.addChild(_waitLayer);
    root.addChild(_registerLayer);
    root.addChild(_floatLayer);
    _webWaiter = std::make_shared<WebWaitLayer>();
    root.addChild(_webWaiter);
    // Floating texts rise on the float layer from now on; the service drops
    // them while the layers are down.
    Flowtext::installService();
}

void LayerController::clear() {
    takeDown(_newWindowLayer);
    takeDown(_windowLayer);
    takeDown(_uiLayer);
    takeDown(_guideLayer);
    takeDown(_waitLayer);
    takeDown(_floatLayer);
    takeDown(_webWaiter);
    // A plain Sprite has no destory(), so it is emptied by hand, whether or not it is on the tree.
    if (_registerLayer) {
        const std::shared_ptr<rt::Sprite> held = std::move(_registerLayer);
        held->removeChildren();
        if (auto* parent = held->parent()) parent->removeChild(*held);
    }
}

}  // namespace ui
