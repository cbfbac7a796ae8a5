#include "ui/MCButton.h"

#include "runtime/MovieClip.h"

namespace ui {

std::shared_ptr<MCButton> MCButton::create(std::shared_ptr<rt::MovieClip> clip) {
    auto button = std::make_shared<MCButton>(std::move(clip));
    button->place();
    return button;
}

void MCButton::place() {
    takePlace();
    // takePlace put the button at the clip's centre: that is its set position.
    _setX = DisplayObject::x();
    _setY = DisplayObject::y();
    _placed = true;
    updateStatus();
}

MCButton::MCButton(std::shared_ptr<rt::MovieClip> clip) : Button(std::move(clip), nullptr) {}

void MCButton::setX(double v) {
    _setX = v;
    updateStatus();
}

void MCButton::setY(double v) {
    _setY = v;
    updateStatus();
}

void MCButton::updateStatus() {
    if (!_placed) return;
    const double shift = _isEnabled && _isPressed ? 2 : 0;
    DisplayObject::setX(_setX + shift);
    DisplayObject::setY(_setY + shift);
}

}  // namespace ui
