/*
 * Creates the content at construction, so it exists before the first arrival.
 */
#include "ui/_LayerBase.h"

namespace ui {

_LayerBase::_LayerBase() {
    _scene = std::make_shared<rt::Sprite>();
}

}  // namespace ui
