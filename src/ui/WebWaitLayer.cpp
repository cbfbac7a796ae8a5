/*
 * Reuses a single mask and reads its parent link as the shown state, so there is no flag to keep
 * in step.
 */
#include "ui/WebWaitLayer.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"

namespace ui {

WebWaitLayer::WebWaitLayer() = default;

WebWaitLayer::~WebWaitLayer() = default;

void WebWaitLayer::showWait() {
    if (!waitMovie_) waitMovie_ = rt::ClipLibrary::create("MaskLoading");
    addChild(waitMovie_);
}

// Shows are not counted: one hide takes the mask off after several shows.
void WebWaitLayer::hideWait() {
    if (isWaiting()) removeChild(*waitMovie_);
}

bool WebWaitLayer::isWaiting() const {
    return waitMovie_ && waitMovie_->parent() == this;
}

void WebWaitLayer::destory() {
    removeChildren();
    waitMovie_.reset();
    _LayerBase::destory();
}

}  // namespace ui
