/*
 * Keeps buttons and functions in two parallel vectors, where the same index belongs to the same
 * button. A click reaches onClick, which updates the whole group through changeBtnStatus and then
 * calls the function. The selection is not stored here but read from the buttons.
 */
#include "ui/ToggleController.h"

#include <algorithm>

#include "core/QorEvent.h"
#include "runtime/Event.h"
#include "ui/Button.h"
#include "util/ListenerAddProxy.h"

namespace ui {

ToggleController::ToggleController(bool needPassParam)
    : needPassParam_(needPassParam), proxy_(std::make_unique<util::ListenerAddProxy>()) {}

ToggleController::~ToggleController() = default;

void ToggleController::registerToggle(const std::shared_ptr<Button>& button, Function function) {
    if (!proxy_ || !button) return;
    auto it = std::find(buttons_.begin(), buttons_.end(), button);
    if (it != buttons_.end()) {
        // The button's index finds its function: a button third in buttons_ replaces
        // functions_[2]. Returning here also avoids a second click listener.
        functions_[static_cast<std::size_t>(it - buttons_.begin())] = std::move(function);
        return;
    }
    buttons_.push_back(button);
    functions_.push_back(std::move(function));
    // The button's clip dispatches the click, which bubbles through the button.
    std::weak_ptr<Button> weak = button;
    // The weak pointer keeps the listener from prolonging the button's life; a click that finds
    // the button gone is ignored.
    proxy_->addListener(*button, core::QorEvent::BUTTON_CLICK,
                        rt::ListenerKey::of(this, &ToggleController::onClick), [this, weak](rt::Event&) {
                            if (auto pressed = weak.lock()) onClick(pressed);
                        });
}

// Only the look of the group changes; no function is called, so an owner can preset a tab without
// running its action.
void ToggleController::changeBtnStatus(const Button& button) {
    for (const auto& each : buttons_) each->setIsSelected(each.get() == &button);
}

// If several buttons were set selected from outside, the first registered one is returned.
std::shared_ptr<Button> ToggleController::selected() const {
    for (const auto& each : buttons_)
        if (each->isSelected()) return each;
    return nullptr;
}

void ToggleController::onClick(const std::shared_ptr<Button>& button) {
    if (button->isSelected()) return;
    auto it = std::find(buttons_.begin(), buttons_.end(), button);
    // A button no longer in the group has no index into functions_, so it must stop here.
    if (it == buttons_.end()) return;
    // The function may destroy the group's owner, and with it the group: it
    // runs from a copy and nothing of the group is touched afterwards.
    const Function function = functions_[static_cast<std::size_t>(it - buttons_.begin())];
    const auto hold = weak_from_this().lock();
    // Selecting before the call lets the function see the new state through selected(). An empty
    // function is allowed: the button is then just selected.
    changeBtnStatus(*button);
    if (function) function(needPassParam_ ? button : nullptr);
}

void ToggleController::destory() {
    if (proxy_) {
        proxy_->clear();
        proxy_.reset();
    }
    functions_.clear();
    buttons_.clear();
}

}  // namespace ui
