/*
 * Keeps a list of buttons with their pages and callbacks, and swaps pages in one container. A
 * click and a direct call both go through selectTab, which takes the focused tab's page out before
 * putting the next one in. The listener proxy doubles as the alive mark: once destory has dropped
 * it, registerTab refuses and a selection in progress stops.
 */
#include "ui/TabController.h"

#include "core/QorEvent.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Event.h"
#include "ui/Button.h"
#include "util/ListenerAddProxy.h"

namespace ui {

TabController::TabController(std::shared_ptr<rt::DisplayObjectContainer> container)
    : container_(std::move(container)), proxy_(std::make_unique<util::ListenerAddProxy>()) {}

TabController::~TabController() = default;

TabController::Tab* TabController::find(const Button& tab) {
    for (Tab& each : tabs_)
        if (each.button.get() == &tab) return &each;
    return nullptr;
}

bool TabController::registerTab(const std::shared_ptr<Button>& tab, std::shared_ptr<rt::DisplayObject> page,
                                Params params) {
    if (!proxy_ || !tab || !page) return false;
    // The page argument wins over a page already set in params.
    params.page = std::move(page);
    // A known button already has its listener, so only its entry is replaced; a second listener
    // would run selectTab twice per click.
    if (Tab* known = find(*tab)) {
        known->params = std::move(params);
        return true;
    }
    tabs_.push_back({tab, std::move(params)});
    // The listener needs no owning pointer, since tabs_ holds the button until destory, which
    // clears the listeners first.
    Button* button = tab.get();
    proxy_->addListener(*tab, core::QorEvent::BUTTON_CLICK,
                        rt::ListenerKey::of(this, &TabController::selectTab),
                        [this, button](rt::Event&) { selectTab(*button); });
    return true;
}

bool TabController::selectTab(const Button& tab) {
    Tab* chosen = find(tab);
    if (!chosen) return false;
    if (focus_.get() == &tab) return true;
    // The callbacks are the owner's and may destroy this controller: they run
    // from copies, and the controller is held until the choice is made.
    const auto hold = weak_from_this().lock();
    // The copies also matter when a callback registers another tab: tabs_ may then reallocate,
    // leaving chosen pointing at freed memory.
    const std::shared_ptr<Button> next = chosen->button;
    const Params shown = chosen->params;
    if (const std::shared_ptr<Button> previous = focus_) {
        Tab* old = find(*previous);
        const Params dropped = old ? old->params : Params{};
        // The page is removed only while it still sits in this container; the owner may have moved
        // it elsewhere.
        if (container_ && dropped.page && dropped.page->parent() == container_.get())
            container_->removeChild(*dropped.page);
        if (dropped.onRemove) dropped.onRemove(dropped.page);
        previous->setIsSelected(false);
    }
    if (!proxy_) return true;  // destroyed by the callback
    // Focus moves before onAdd runs, so focused() already gives the new button there. Going from
    // tab A to B: A's page out, A's onRemove, A deselected, B selected, B's page in, B's onAdd.
    focus_ = next;
    next->setIsSelected(true);
    if (container_) container_->addChild(shown.page);
    if (shown.onAdd) shown.onAdd(shown.page);
    return true;
}

// No onRemove is called here, and removeChildren also takes out children that the tabs did not
// add.
void TabController::destory() {
    if (proxy_) {
        proxy_->clear();
        proxy_.reset();
    }
    if (container_) {
        container_->removeChildren();
        container_.reset();
    }
    tabs_.clear();
    focus_.reset();
}

}  // namespace ui
