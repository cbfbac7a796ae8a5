/*
 * Swaps tab pages in a placeholder when a button of the toggle group is pressed. onToggle() maps
 * the button to a page class by position and asks its check, then changeShowPanel() replaces the
 * page, selects the button and dispatches the signal. Checks and signal listeners may destroy the
 * switch in mid-call, so both methods hold a reference to it where it is shared. A null toggle_
 * marks a destroyed switch.
 */
#include "ui/LabelSwitch.h"

#include <algorithm>

#include "runtime/Sprite.h"
#include "ui/Button.h"
#include "ui/Panel_Base.h"
#include "ui/Position.h"
#include "ui/ToggleController.h"

namespace ui {

LabelSwitch::LabelSwitch(std::shared_ptr<Position> placeholder, std::vector<std::shared_ptr<Button>> buttons,
                         std::vector<PanelClass> panelClasses, std::vector<Check> checks)
    : placeholder_(std::move(placeholder)),
      buttons_(std::move(buttons)),
      panelClasses_(std::move(panelClasses)),
      checks_(std::move(checks)),
      toggle_(std::make_shared<ToggleController>(true)) {
    for (const auto& button : buttons_)
        toggle_->registerToggle(button,
                                [this](const std::shared_ptr<Button>& pressed) { onToggle(pressed); });
}

LabelSwitch::~LabelSwitch() {
    // The toggle callbacks capture this, so the group is shut down here when destory() did not do
    // it.
    if (toggle_) toggle_->destory();
}

void LabelSwitch::onToggle(const std::shared_ptr<Button>& button) {
    auto it = std::find(buttons_.begin(), buttons_.end(), button);
    if (it == buttons_.end()) return;
    const auto index = static_cast<std::size_t>(it - buttons_.begin());
    // A button beyond the class list, or with an empty class, does nothing.
    if (index >= panelClasses_.size() || !panelClasses_[index]) return;
    const auto hold = weak_from_this().lock();
    const PanelClass panelClass = panelClasses_[index];
    if (index < checks_.size() && checks_[index]) {
        // Called through a copy, because a check that calls destory() clears checks_ and would
        // destroy the function while it runs.
        const Check check = checks_[index];
        if (!check()) return;
        if (!toggle_) return;  // the check destroyed the switch
    }
    changeShowPanel(panelClass);
}

void LabelSwitch::dropShown() {
    if (!panel_) return;
    // Moving the page out first leaves panel_ null, so a call made back into the switch during
    // clear() does not drop the same page twice.
    const std::shared_ptr<Panel_Base> shown = std::move(panel_);
    const std::shared_ptr<rt::Sprite>& box = shown->panelContainer();
    if (placeholder_ && box && box->parent() == placeholder_.get()) placeholder_->removeChild(*box);
    shown->clear();
}

void LabelSwitch::changeShowPanel(PanelClass panelClass) {
    if (!toggle_ || !panelClass) return;
    const auto hold = weak_from_this().lock();
    dropShown();
    panel_ = panelClass();
    if (placeholder_ && panel_ && panel_->panelContainer()) placeholder_->addChild(panel_->panelContainer());
    // A class outside the list is still shown, with no button selected for it. For a class listed
    // twice the first position counts.
    auto it = std::find(panelClasses_.begin(), panelClasses_.end(), panelClass);
    if (it != panelClasses_.end()) {
        const auto index = static_cast<std::size_t>(it - panelClasses_.begin());
        if (index < buttons_.size()) toggle_->changeBtnStatus(*buttons_[index]);
    }
    // Dispatched last, so listeners already find the new page in shownPanel() and its button
    // selected.
    switch_SN.dispatch(panelClass);
}

void LabelSwitch::update() {
    if (panel_) panel_->update();
}

void LabelSwitch::destory() {
    dropShown();
    if (toggle_) {
        toggle_->destory();
        toggle_.reset();
    }
    buttons_.clear();
    panelClasses_.clear();
    checks_.clear();
    placeholder_.reset();
    switch_SN.removeAll();
}

}  // namespace ui
