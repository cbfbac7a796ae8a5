/*
 * Turns an existing text field into an input whose opening text serves as the placeholder. The
 * field's alpha is the one record of the state: the focus handlers switch it between dimmed and 1,
 * and isInputed() reads it back. Listeners go through one proxy, which destory() clears before it
 * lets go of the field.
 */
#include "ui/InputField.h"

#include "core/QORTouchEvent.h"
#include "global/Util.h"
#include "runtime/FocusEvent.h"
#include "runtime/MouseEvent.h"
#include "runtime/Stage.h"
#include "runtime/TextEvent.h"
#include "runtime/TextField.h"
#include "util/ListenerAddProxy.h"

namespace ui {

namespace {
constexpr double PLACEHOLDER_ALPHA = 0.5;
}

InputField::InputField(std::shared_ptr<rt::TextField> field, int maxChars)
    : _field(std::move(field)), _maxChars(maxChars), _proxy(std::make_unique<util::ListenerAddProxy>()) {
    _placeholder = _field->text();
    _field->setType(rt::TextFieldType::INPUT);
    _field->setAlpha(PLACEHOLDER_ALPHA);
    _field->setMaxChars(maxChars);
    _field->setRestrict(DEFAULT_RESTRICT);
    _proxy->addListener(*_field, core::QORTouchEvent::TOUCH_END, this, &InputField::onUp);
    _proxy->addListener(*_field, rt::FocusEvent::FOCUS_IN, this, &InputField::onFocusIn);
    _proxy->addListener(*_field, rt::FocusEvent::FOCUS_OUT, this, &InputField::onFocusOut);
    _proxy->addListener(*_field, rt::TextEvent::TEXT_INPUT, this, &InputField::onTextInput);
}

// Defined here because the unique_ptr member needs the complete ListenerAddProxy type to delete
// it.
InputField::~InputField() = default;

std::string InputField::text() const {
    return _field ? _field->text() : std::string();
}

void InputField::setText(const std::string& value) {
    if (!_field) return;
    _field->setText(value);
    _field->setAlpha(1);
}

bool InputField::isInputed() const {
    // Code that changes the field's alpha elsewhere changes this answer. From focus-in to
    // focus-out it is true even while the text is still empty.
    return _field && _field->alpha() != PLACEHOLDER_ALPHA;
}

void InputField::setRestrict(std::optional<std::string> pattern) {
    if (_field) _field->setRestrict(std::move(pattern));
}

void InputField::onUp(rt::MouseEvent&) {
    if (rt::Stage* stage = _field->stage()) stage->setFocus(_field);
}

void InputField::onFocusIn(rt::FocusEvent&) {
    // Text already typed or set has alpha 1 and survives a new focus; the placeholder alone is
    // wiped.
    if (_field->alpha() != PLACEHOLDER_ALPHA) return;
    _field->setAlpha(1);
    _field->setText("");
}

void InputField::onFocusOut(rt::FocusEvent&) {
    if (!_field->text().empty()) return;
    _field->setAlpha(PLACEHOLDER_ALPHA);
    _field->setText(_placeholder);
}

// The field itself refuses what would pass the maximum; this only tells why.
void InputField::onTextInput(rt::TextEvent&) {
    // With a maximum of 10, a key at length 9 passes silently and one at length 10 brings the tip.
    if (_maxChars != 0 && _field->length() >= _maxChars) global::Util::flow("最多输入字符提示", _maxChars);
}

void InputField::destory() {
    // The handlers use _field without a null check, so they must be off before it is released.
    if (_proxy) {
        _proxy->clear();
        _proxy.reset();
    }
    _field.reset();
}

}  // namespace ui
