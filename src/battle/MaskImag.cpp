/*
 * Uses a rectangle the size of the picture as its mask; setMaskX and setMaskY shift it relative to
 * where it was created, and tweenProperty exposes both offsets so that a tween can drive the wipe.
 */
#include "battle/MaskImag.h"

#include <utility>

#include "runtime/Bitmap.h"
#include "runtime/Graphics.h"
#include "runtime/Shape.h"

namespace battle {

MaskImag::MaskImag(std::string name, int alignment) : ui::ImageBitmap(std::move(name), alignment) {
    _maskShape = std::make_shared<rt::Shape>();
    if (_bitmap) {
        const rt::Rectangle r = _bitmap->getBounds(this);
        maskOriginX_ = r.x;
        maskOriginY_ = r.y;
        _maskShape->graphics().beginFill(0xFF0000);
        _maskShape->graphics().drawRect(0, 0, r.width, r.height);
        _maskShape->graphics().endFill();
    }
    _maskShape->setX(maskOriginX_);
    _maskShape->setY(maskOriginY_);
    addChild(_maskShape);
    setMask(_maskShape);
}

MaskImag::~MaskImag() = default;

// Gives an offset, not a position: with an origin of 12 and the shape at 52 the result is 40, and
// 0 means the mask lies where it began.
double MaskImag::maskX() const {
    return _maskShape ? _maskShape->x() - maskOriginX_ : 0;
}

void MaskImag::setMaskX(double value) {
    if (_maskShape) _maskShape->setX(maskOriginX_ + value);
}

double MaskImag::maskY() const {
    return _maskShape ? _maskShape->y() - maskOriginY_ : 0;
}

void MaskImag::setMaskY(double value) {
    if (_maskShape) _maskShape->setY(maskOriginY_ + value);
}

rt::TweenProperty MaskImag::tweenProperty(std::string_view name) {
    if (name == "maskX") return rt::TweenProperty::of(this, &MaskImag::maskX, &MaskImag::setMaskX);
    if (name == "maskY") return rt::TweenProperty::of(this, &MaskImag::maskY, &MaskImag::setMaskY);
    return {};
}

void MaskImag::destory() {
    // The mask is detached before its shape leaves the child list. Once the shape is reset, the
    // getters give 0 and the setters do nothing.
    setMask(nullptr);
    if (_maskShape && _maskShape->parent()) removeChild(*_maskShape);
    _maskShape.reset();
    ui::ImageBitmap::destory();
}

}  // namespace battle
