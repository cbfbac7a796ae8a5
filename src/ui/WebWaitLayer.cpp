#include "ui/WebWaitLayer.h"

namespace ui {

void WebWaitLayer::showWait() {
    if (!mask_) {
        mask_ = std::make_shared<rt::Sprite>();
        mask_->setName("loadingMask");
    }
    if (mask_->parent() == this) return;
    addChild(mask_);
}

void WebWaitLayer::hideWait() {
    if (isWaiting()) removeChild(mask_);
}

void WebWaitLayer::destory() {
    hideWait();
    mask_.reset();
}

}  // namespace ui
