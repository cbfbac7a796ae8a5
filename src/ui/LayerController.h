// The stack of display layers under the game root, bottom to top: the scene
// layer, the popup-window layer, the main shell's layer, the guide layer, the
// wait layer, an empty register layer, the floating-text layer and the
// network-busy layer. Built by init, taken down whole by clear (before a
// battle, when the game is cleared) and built anew, with new objects, by the
// next init.
#pragma once

#include <memory>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/Sprite.h"
#include "ui/WebWaitLayer.h"

namespace ui {

class WindowLayer;
class UiLayer;
class GuideLayer;
class WaitLayer;
class FloatLayer;

class LayerController {
public:
    static LayerController& instance();
    // A controller without layers: the state of a fresh process, for tests.
    static void reset();

    // Builds the layers on the root, above whatever it holds. Throws
    // std::logic_error while a stack stands (clear comes first).
    void init(rt::DisplayObjectContainer& root);
    // Takes each layer that is on the display tree off it and destroys it,
    // empties and takes off the register layer, and forgets them all; a
    // second call does nothing.
    void clear();

    // Each layer, or null while the stack is down.
    const std::shared_ptr<WindowLayer>& newWindowLayer() const { return _newWindowLayer; }
    const std::shared_ptr<WindowLayer>& windowLayer() const { return _windowLayer; }
    const std::shared_ptr<UiLayer>& uiLayer() const { return _uiLayer; }
    const std::shared_ptr<GuideLayer>& guideLayer() const { return _guideLayer; }
    const std::shared_ptr<WaitLayer>& waitLayer() const { return _waitLayer; }
    const std::shared_ptr<rt::Sprite>& registerLayer() const { return _registerLayer; }
    const std::shared_ptr<FloatLayer>& floatLayer() const { return _floatLayer; }
    const std::shared_ptr<WebWaitLayer>& webWaiterLayer() const { return _webWaiter; }

    ~LayerController();

private:
    LayerController();

    std::shared_ptr<WindowLayer> _newWindowLayer;
    std::shared_ptr<WindowLayer> _windowLayer;
    std::shared_ptr<UiLayer> _uiLayer;
    std::shared_ptr<GuideLayer> _guideLayer;
    std::shared_ptr<WaitLayer> _waitLayer;
    std::shared_ptr<rt::Sprite> _registerLayer;
    std::shared_ptr<FloatLayer> _floatLayer;
    std::shared_ptr<WebWaitLayer> _webWaiter;
};

}  // namespace ui
