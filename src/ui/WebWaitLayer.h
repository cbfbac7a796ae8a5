// The top layer of the game: the network-busy mask (art MaskLoading), shown
// while requests to the servers are open. One mask however often it is shown.
#pragma once

#include <memory>

#include "ui/_LayerBase.h"

namespace rt {
class MovieClip;
}

namespace ui {

class WebWaitLayer : public _LayerBase {
public:
    WebWaitLayer();
    ~WebWaitLayer() override;

    // Puts the mask on top of the layer (raising it when shown), created on
    // the first call.
    void showWait();
    // Takes the mask off when it is shown.
    void hideWait();
    bool isWaiting() const;

    // Removes all children, drops the mask, then the base's release.
    void destory() override;

    const std::shared_ptr<rt::MovieClip>& waitMovie() const { return waitMovie_; }

private:
    std::shared_ptr<rt::MovieClip> waitMovie_;
};

}  // namespace ui
