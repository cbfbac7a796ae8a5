// A layer whose content is a root window named "RootWindow". Popup windows
// hang under the popup layer's root window; on the scene layer the root
// window parents nothing and the scene containers lie above it.
#pragma once

#include <memory>

#include "ui/_LayerBase.h"

namespace ui {

class RootWindow;

class WindowLayer : public _LayerBase {
public:
    WindowLayer();
    ~WindowLayer() override;

    // Null once the layer is destroyed.
    std::shared_ptr<RootWindow> rootWindow() const;
};

}  // namespace ui
