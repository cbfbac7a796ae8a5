/*
 * Wraps a text field and shows a bitmap drawn from it. The field stays the source of text, format
 * and colour although it has left the display list; setters change it and then call redraw().
 * After destory the setters do nothing and the getters fall back to empty text or the default
 * colour.
 */
#include "ui/FontField.h"

#include <cmath>

#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/TextField.h"

namespace ui {

std::shared_ptr<FontField> FontField::create(std::shared_ptr<rt::TextField> field) {
    auto* parent = field->parent();
    // Read while the field is still a child, so the widget can take the same depth. A field
    // without a parent gives a widget that is attached nowhere.
    const int index = parent ? parent->getChildIndex(*field) : 0;
    auto widget = std::make_shared<FontField>(std::move(field));
    if (parent) {
        parent->removeChild(*widget->_field);
        parent->addChildAt(widget, index);
    }
    return widget;
}

FontField::FontField(std::shared_ptr<rt::TextField> field) : _field(std::move(field)) {
    setMouseEnabled(false);
    setMouseChildren(false);
    // Later texts take the editor's format.
    _field->setDefaultTextFormat(_field->getTextFormat());
    _defaultColor = _field->textColor();
    _defaultText = _field->text();
    // Rounded up before the margin is added: a width of 99.5 gives 104.
    const int w = static_cast<int>(std::ceil(_field->width())) + 4;
    const int h = static_cast<int>(std::ceil(_field->height())) + 4;
    _surface = std::make_shared<rt::BitmapData>(w, h, true, 0x00000000);
    _bitmap = std::make_shared<rt::Bitmap>(_surface);
    // The bitmap carries the field's position; the widget's own x and y are not set here.
    _bitmap->setX(_field->x() - 1);
    _bitmap->setY(_field->y() - 1);
    addChild(_bitmap);
    redraw();
}

FontField::~FontField() = default;

void FontField::redraw() {
    if (!_surface || !_field) return;
    // The surface is transparent, so without clearing the old letters would show through the new
    // ones.
    _surface->clear();
    _surface->draw(*_field);
    ++_drawCount;
}

std::string FontField::text() const {
    return _field ? _field->text() : std::string();
}

void FontField::setText(const std::string& value) {
    if (!_field || _field->text() == value) return;
    _field->setText(value);
    // Forgotten so that setting the same formatted text again is applied and not skipped as
    // unchanged.
    _lastHtml.reset();
    redraw();
}

std::string FontField::htmlText() const {
    return _field ? _field->htmlText() : std::string();
}

void FontField::setHtmlText(const std::string& value) {
    // Compares with the string last passed in, not with what the field returns as its htmlText().
    if (!_field || (_lastHtml && *_lastHtml == value)) return;
    _field->setHtmlText(value);
    _lastHtml = value;
    redraw();
}

std::uint32_t FontField::textColor() const {
    return _field ? _field->textColor() : _defaultColor;
}

void FontField::setTextColor(std::uint32_t rgb) {
    if (!_field) return;
    _field->setTextColor(rgb);
    _lastHtml.reset();
    redraw();
}

void FontField::destory() {
    if (_surface) _surface->dispose();
    _surface.reset();
    _bitmap.reset();
    _field.reset();
    removeChildren();
}

}  // namespace ui
