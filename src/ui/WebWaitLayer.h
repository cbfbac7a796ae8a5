// The top layer of the game: the busy indicator, a loading mask shown while
// requests to the servers are open.
#pragma once

#include <memory>

#include "runtime/Sprite.h"

namespace ui {

class WebWaitLayer : public rt::Sprite {
public:
    // Adds the loading mask on top of the layer, created on the first call;
    // nothing while it is shown.
    void showWait();
    // Removes the mask when it is shown.
    void hideWait();
    bool isWaiting() const { return mask_ && mask_->parent() == this; }

    // Removes and drops the mask.
    void destory();

private:
    std::shared_ptr<rt::Sprite> mask_;
};

}  // namespace ui
