/*
 * Turns bar statuses into what the three bars show. Push and pop both end in updateStatus, which
 * sets two bars' visibility directly and passes a change of the tab bar to slideTabBar. That uses
 * the slides made by loadData, or sets the position directly when there are none. The bars belong
 * to the UiScene and are shared here until destory.
 */
#include "ui/UiLayer.h"

#include "core/AnimateManager.h"
#include "core/TransformAnimate.h"
#include "lightmvc/ViewAssemble.h"
#include "ui/StatusBarScene.h"
#include "ui/TabBarScene.h"
#include "ui/UiScene.h"
#include "ui/UserBarScene.h"

namespace ui {

namespace {

std::shared_ptr<core::TransformAnimate> slide(const std::shared_ptr<TabBarScene>& bar, double from,
                                              double to) {
    core::AnimateOptions options;
    options.from = core::PropertyValues{{"y", from}};
    options.to = core::PropertyValues{{"y", to}};
    return std::make_shared<core::TransformAnimate>(bar, UiLayer::SLIDE_MS, std::move(options));
}

}  // namespace

// The bars are read from _uiScene, so it must stay declared before them: members are initialised
// in declaration order.
UiLayer::UiLayer()
    : _uiScene(std::make_shared<UiScene>()),
      _tab_bar(_uiScene->bar_tab()),
      _user_bar(_uiScene->bar_user()),
      _status_bar(_uiScene->bar_status()),
      _currentStatus(BarStatus::make(true, true, true)) {
    _scene = _uiScene;
}

UiLayer::~UiLayer() = default;

// The height is read once, here. With a height of 90, hiding runs y from 0 to 90 and showing from
// 90 to 0.
void UiLayer::loadData() {
    const double height = _tab_bar->height();
    _hideAnimate = slide(_tab_bar, 0, height);
    _showAnimate = slide(_tab_bar, height, 0);
}

void UiLayer::destory() {
    lightmvc::ViewAssemble::unBindMediator(*this);
    // The slides hold the tab bar, so they leave the runner before the bar is destroyed.
    for (auto* animate : {&_showAnimate, &_hideAnimate}) {
        if (!*animate) continue;
        core::AnimateManager::remove(animate->get(), true);
        (*animate)->destory();
        animate->reset();
    }
    if (_uiScene) _uiScene->destory();
    _scene.reset();
    _uiScene.reset();
    _tab_bar.reset();
    _user_bar.reset();
    _status_bar.reset();
    _LayerBase::destory();
}

void UiLayer::pushStatus(const BarStatusPtr& status) {
    if (!status) return;
    _statusStack.push(_currentStatus);
    updateStatus(status);
}

void UiLayer::popStatus(const BarStatusPtr& status) {
    if (!status) return;
    // Statuses are compared by pointer, so a caller must pop the same object it pushed. With A
    // shown, pushing B and C leaves A and B stacked; popping B leaves A, and popping C then shows
    // A. With an empty stack the current status stays.
    if (status == _currentStatus) {
        if (auto previous = _statusStack.pop()) updateStatus(*previous);
    } else {
        _statusStack.remove(status);
    }
}

void UiLayer::updateStatus(const BarStatusPtr& status) {
    if (!status || !_tab_bar) return;
    _status_bar->setVisible(status->s);
    _user_bar->setVisible(status->u);
    // This must precede the assignment below, as it compares with the old status. An unchanged
    // flag starts no slide.
    if (status->t != _currentStatus->t) slideTabBar(status->t);
    _currentStatus = status;
}

void UiLayer::slideTabBar(bool in) {
    if (!_showAnimate || !_hideAnimate) {
        _tab_bar->setY(in ? 0 : _tab_bar->height());
        return;
    }
    // The slide still under way ends at once, at its end value (the runner
    // stops a running one and drops a waiting one).
    for (const auto& animate : {_showAnimate, _hideAnimate}) core::AnimateManager::remove(animate.get());
    // Both slides were removed first, since either may be under way. Showing during a hide at y 40
    // of 90 therefore starts from 90, not from 40.
    core::AnimateManager::push(in ? _showAnimate : _hideAnimate);
}

}  // namespace ui
