#include "ui/MCButton.h"

#include "runtime/MovieClip.h"

namespace ui {

std::shared_ptr<MCButton> MCButton::create(std::shared_ptr<rt::MovieClip> clip) {
    auto button = std::make_shared<MCButton>(std::move(clip));
    button->place();
    return button;
}

void MCButton::place() {
    // takePlace puts the button at the clip's centre: that is its set position.
    takePlace();
    _placed = true;
    updateStatus();
}

MCButton::MCButton(std::shared_ptr<rt::MovieClip> clip) : Button(std::move(clip), nullptr) {}

double MCButton::x() const {
    return DisplayObject::x() - _shift;
}

void MCButton::setX(double v) {
    DisplayObject::setX(v + _shift);
}

double MCButton::y() const {
    return DisplayObject::y() - _shift;
}

void MCButton::setY(double v) {
    DisplayObject::setY(v + _shift);
}

// The set position is where the button stands less the shift it shows, so a
// move made on the display object itself (a placeholder fitting its child
// into its rectangle) stays through a press.
void MCButton::updateStatus() {
    if (!_placed) return;
    const double shift = _isEnabled && _isPressed ? 2 : 0;
    DisplayObject::setX(DisplayObject::x() - _shift + shift);
    DisplayObject::setY(DisplayObject::y() - _shift + shift);
    _shift = shift;
}

}  // namespace ui
