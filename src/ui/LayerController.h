// The stack of display layers under the game root; here the busy-indicator
// layer, which the line to the servers shows and hides.
#pragma once

#include <memory>

#include "runtime/DisplayObjectContainer.h"
#include "ui/WebWaitLayer.h"

namespace ui {

class LayerController {
public:
    static LayerController& instance();
    // A controller without layers: the state of a fresh process, for tests.
    static void reset();

    // Builds the layers on the root, the busy indicator above all else on it.
    void init(rt::DisplayObjectContainer& root);
    // Takes the layers off the tree and destroys them; nothing when down.
    void clear();

    // The busy-indicator layer; null while the stack is down.
    const std::shared_ptr<WebWaitLayer>& webWaiterLayer() const { return _webWaiter; }

private:
    LayerController() = default;
    std::shared_ptr<WebWaitLayer> _webWaiter;
};

}  // namespace ui
