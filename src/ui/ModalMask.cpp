/*
 * Draws the dimming rectangle at the size held in GlobalRef when it is called, so an existing mask
 * does not follow a later change.
 */
#include "ui/ModalMask.h"

#include "global/GlobalRef.h"
#include "runtime/Sprite.h"

namespace ui {

void drawModalMask(rt::Graphics& graphics) {
    graphics.lineStyle(0, 0x000000, 0.5);
    graphics.beginFill(0x000000, 0.7);
    graphics.drawRect(0, 0, global::GlobalRef::width, global::GlobalRef::height);
    graphics.endFill();
    graphics.lineStyle();
}

std::shared_ptr<rt::Sprite> newModalMask() {
    auto mask = std::make_shared<rt::Sprite>();
    drawModalMask(mask->graphics());
    return mask;
}

}  // namespace ui
