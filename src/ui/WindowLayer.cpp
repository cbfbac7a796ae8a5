/*
 * Makes a RootWindow the layer's scene.
 */
#include "ui/WindowLayer.h"

#include "ui/RootWindow.h"

namespace ui {

WindowLayer::WindowLayer() {
    auto root = std::make_shared<RootWindow>();
    root->setName("RootWindow");
    _scene = root;
}

WindowLayer::~WindowLayer() = default;

std::shared_ptr<RootWindow> WindowLayer::rootWindow() const {
    // The cast is unchecked and relies on _scene holding a RootWindow or null.
    return std::static_pointer_cast<RootWindow>(_scene);
}

}  // namespace ui
