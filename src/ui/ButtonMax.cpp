/*
 * Turns the view's named text fields into FontField widgets and sends later text to them. The
 * constructor fills a name map and a first label, setText picks its target from one of the two,
 * and destory ends the labels before the base button.
 */
#include "ui/ButtonMax.h"

#include <vector>

#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/FontField.h"

namespace ui {

std::shared_ptr<ButtonMax> ButtonMax::create(std::shared_ptr<rt::MovieClip> view,
                                             std::shared_ptr<rt::DisplayObjectContainer> container) {
    return placed(std::make_shared<ButtonMax>(std::move(view), std::move(container)));
}

ButtonMax::ButtonMax(std::shared_ptr<rt::MovieClip> view,
                     std::shared_ptr<rt::DisplayObjectContainer> container)
    : Button(std::move(view), std::move(container)) {
    // Collected first, because FontField::create swaps each field for its widget in the view's
    // children, the list this loop walks.
    std::vector<std::shared_ptr<rt::TextField>> named;
    for (const auto& child : _view->children())
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(child))
            if (field->name().find("instance") == std::string::npos) named.push_back(field);
    for (const auto& field : named) {
        auto label = FontField::create(field);
        // Must come before the next line, which moves the pointer away.
        if (!_firstLabel) _firstLabel = label;
        // With two fields of one name, emplace keeps the earlier label.
        _labels.emplace(field->name(), std::move(label));
    }
}

ButtonMax::~ButtonMax() = default;

std::shared_ptr<FontField> ButtonMax::label(const std::string& fieldName) const {
    auto it = _labels.find(fieldName);
    return it == _labels.end() ? nullptr : it->second;
}

void ButtonMax::setText(const std::string& text, const std::optional<std::string>& fieldName) {
    auto target = fieldName ? label(*fieldName) : _firstLabel;
    if (target) target->setText(text);
}

void ButtonMax::destory() {
    for (auto& [name, label] : _labels) label->destory();
    _labels.clear();
    _firstLabel.reset();
    Button::destory();
}

}  // namespace ui
