/*
 * Empties art containers, counts reload requests, and resets the shared counters together with the
 * breathing objects.
 */
#include "ui/CommonControlFun.h"

#include <memory>

#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/MovieClip.h"

namespace ui {

void CommonControlFun::clearMaterial(rt::DisplayObjectContainer& container) {
    while (container.numChildren() > 0) {
        // The local pointer keeps the removed child alive until it has been stopped or its pixels
        // released, even if the container was its last owner.
        std::shared_ptr<rt::DisplayObject> child = container.removeChildAt(0);
        if (auto* clip = dynamic_cast<rt::MovieClip*>(child.get())) {
            clip->stop();
        } else if (auto* bitmap = dynamic_cast<rt::Bitmap*>(child.get())) {
            if (bitmap->bitmapData()) bitmap->bitmapData()->dispose();
        }
    }
}

void CommonControlFun::reset() {
    reloads_ = 0;
    collects_ = 0;
    stopAllBreathing();
}

void CommonControlFun::reLoadGame() {
    ++reloads_;
}

}  // namespace ui
