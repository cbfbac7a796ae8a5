// The dimming rectangle under modal views: the design canvas filled black at
// alpha 0.7 with a hairline black outline at alpha 0.5. Popup windows put it
// under their art, scene windows and composite widgets that ask for it too.
#pragma once

#include <memory>

namespace rt {
class Graphics;
class Sprite;
}  // namespace rt

namespace ui {

void drawModalMask(rt::Graphics& graphics);
// A new sprite with the mask drawn.
std::shared_ptr<rt::Sprite> newModalMask();

}  // namespace ui
