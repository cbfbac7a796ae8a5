/*
 * Shows a growing prefix of a text by tweening an integer count over its decoded characters.
 * showGradual stores the text and starts the tween, which writes through tweenProperty into
 * setTextIndex. The tween's end and forceComplete both pass through complete. The tween refers to
 * this object by bare pointer, so it is killed before the object or its field goes.
 */
#include "ui/GradualText.h"

#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "runtime/Utf8.h"

namespace ui {

GradualText::GradualText(std::shared_ptr<rt::TextField> field) : _field(std::move(field)) {
    _field->setMouseEnabled(false);
    _field->setSelectable(false);
    _field->setText("");
}

GradualText::~GradualText() {
    rt::Tween::killTweensOf(this);
}

void GradualText::setText(const std::string& value) {
    _text = value;
    // Cuts are counted in decoded characters, so a prefix never ends inside a multi-byte UTF-8
    // sequence.
    _chars = rt::decodeUtf8(value);
}

void GradualText::showText() {
    if (_field) _field->setText(_text);
}

void GradualText::setTextIndex(int value) {
    if (value == _textIndex) return;
    _textIndex = value;
    if (!_field) return;
    if (value >= static_cast<int>(_chars.size())) {
        _field->setText(_text);
        return;
    }
    std::string shown;
    for (int i = 0; i < value; ++i) rt::appendUtf8(shown, _chars[static_cast<std::size_t>(i)]);
    _field->setText(shown);
}

rt::TweenProperty GradualText::tweenProperty(std::string_view name) {
    if (name == "textIndex")
        return rt::TweenProperty::of(this, &GradualText::textIndex, &GradualText::setTextIndex);
    return {};
}

std::shared_ptr<rt::Tween> GradualText::showGradual(const std::string& text, double fontRate,
                                                    std::function<void()> callBack) {
    // A reveal still running is dropped here, and its callback is replaced without being called.
    rt::Tween::killTweensOf(this);
    _callBack = std::move(callBack);
    _rate = fontRate;
    setText(text);
    // A new reveal starts from the first character, whatever the last one left.
    _textIndex = 0;
    if (_field) _field->setText("");
    const double length = static_cast<double>(_chars.size());
    // 30 characters at 15 per second take 2 seconds towards 31; the whole text already shows once
    // the truncated count reaches 30.
    return rt::Tween::to(this, length / _rate, {{"textIndex", length + 1}},
                         {.rounding = rt::TweenRounding::truncate, .onComplete = [this] { complete(); }});
}

void GradualText::forceComplete() {
    complete();
}

void GradualText::complete() {
    showText();
    rt::Tween::killTweensOf(this);
    // Taken out before the call, so a callback that starts a new reveal keeps the callback it sets
    // there.
    auto callBack = std::move(_callBack);
    _callBack = nullptr;
    if (callBack) callBack();
}

void GradualText::destory() {
    rt::Tween::killTweensOf(this);
    _field.reset();
    _callBack = nullptr;
}

}  // namespace ui
