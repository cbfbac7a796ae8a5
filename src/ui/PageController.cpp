/*
 * Turns the end of a drag into a page number and eases the content until that page's start lies at
 * the window's start. The shared state is _target_index: releases, setShowIndex and list changes
 * set it, onEnterFrame steers by it and selectTab reports it. A page is announced when it is
 * chosen, before the content has come to rest on it.
 */
#include "ui/PageController.h"

#include <algorithm>
#include <cmath>

#include "core/QorEvent.h"
#include "runtime/MouseEvent.h"
#include "ui/ProgressManager.h"

namespace ui {

PageController::PageController(const Position& position, int align) : ScrollController(position, align) {}

PageController::~PageController() = default;

void PageController::registerProgressManager(std::shared_ptr<ProgressManager> indicator) {
    if (indicator) _progressManagers.push(std::move(indicator));
}

void PageController::onTouchBegin(rt::MouseEvent& e) {
    ScrollController::onTouchBegin(e);
    if (scrollBar()) scrollBar()->setVisible(false);
}

void PageController::onTouchEnd(rt::MouseEvent& e) {
    ScrollController::onTouchEnd(e);
    // Chosen after the base has handled the release, from the speed it leaves; selectTab follows
    // even when the page stays the same.
    choosePage(pointerAlong(e));
    selectTab();
}

void PageController::choosePage(double pointer) {
    const int n = getItemLength();
    if (n == 0) return;
    int c = std::clamp(_target_index, 0, n - 1);
    int prev = 0, next = 0;
    if (c == 0) {
        prev = 0;
        next = 1;
    } else if (c == n - 1) {
        prev = n - 2;
        next = n - 1;
    } else {
        prev = c - 1;
        next = c + 1;
    }
    // The window's start edge in content coordinates: a container at -130 gives 130.
    const double d = -containerDirection();
    for (int i = 0; i < n; ++i) {
        const rt::Rectangle page = getItemPostionByIndex(i);
        const double start = _axis.pos(page), length = _axis.length(page);
        // Both bounds are strict, so content exactly on a page start matches nothing here and the
        // neighbours of the current page stand.
        if (start < d && d < start + length) {
            prev = i;
            next = i == n - 1 ? i : i + 1;
        }
    }
    // With a single page, next was set to 1 above and comes back to 0.
    next = std::min(next, n - 1);
    const rt::Rectangle before = getItemPostionByIndex(prev), after = getItemPostionByIndex(next);
    // With pages and window 100 long and d at 130, prev is 1 and next 2: 130 < 180 lets page 2
    // turn back, and 230 > 220 lets page 1 turn forward. At 115, 215 > 220 fails and page 1 stays.
    const bool backEnough = d < _axis.pos(before) + _axis.length(before) * (1 - MoveRate);
    const bool forwardEnough = d + viewLength() > _axis.pos(after) + _axis.length(after) * MoveRate;
    if (_speed > 0.2) {
        c = prev;
    } else if (_speed < -0.2) {
        c = next;
    } else if (_speed != 0 && std::abs(pointer - _touchStartPos) > 10) {
        if (std::abs(prev - c) > std::abs(next - c))
            c = backEnough ? prev : next;
        else
            c = forwardEnough ? next : prev;
    }
    _target_index = c;
}

void PageController::onEnterFrame(rt::Event&) {
    const std::uint32_t t = now();
    const std::uint32_t sinceStep = t - _time_new;
    if (sinceStep == 0) return;
    // A long frame moves at most the whole remaining distance.
    const double k = std::max(-0.01 * static_cast<double>(sinceStep), -1.0);
    const int n = getItemLength();
    const bool page = _target_index >= 0 && _target_index < n;
    const double target = page ? _axis.pos(getItemPostionByIndex(_target_index)) : 0;
    // The container rests at -target, so this is a share of the distance left: from 0 towards page
    // start 100, a sinceStep of 16 moves it by -16.
    const double step = containerDirection() * k + target * k;
    moveContainer(step);
    _time_new = t;
    if (std::abs(step) < STOP_TOLERANCE) {
        // Sets the exact position, since the shrinking steps would leave a small remainder.
        if (page) setContainerDirection(-target);
        stopFrameStep();
        if (scrollBar()) scrollBar()->setVisible(false);
    }
}

void PageController::selectTab() {
    const int n = getItemLength();
    const int c = _target_index;
    std::shared_ptr<rt::DisplayObject> item = c >= 0 && c < n ? getRealyItemByIndex(c) : nullptr;
    // Held: an indicator list may change under a listener.
    const auto indicators = _progressManagers.items();
    for (const std::shared_ptr<ProgressManager>& indicator : indicators) {
        indicator->setDevider(n);
        indicator->setProgress(c + 1);
    }
    core::QorEvent e(core::QorEvent::TAB_SELECT, TabSelectData{c, std::move(item)});
    dispatchEvent(e);
}

void PageController::setShowIndex(int page) {
    if (page < 0 || page >= getItemLength()) return;
    _target_index = page;
    selectTab();
    // Restarts the clock; otherwise the idle time since the last step would count as one long
    // frame and the content would jump.
    _time_old = _time_new = now();
    startFrameStep();
}

void PageController::setIndex(int index) {
    if (gridView()) {
        setShowIndex(index);
        return;
    }
    // Pages count shown items only: with _showIndexs holding 0, 2, 3, item 2 is page 1.
    setShowIndex(_showIndexs.indexOf(index));
}

void PageController::updateItems() {
    ScrollController::updateItems();
    setShowIndex(_target_index);
}

void PageController::initItems(std::shared_ptr<ItemQueue> items, CompareFunc compare) {
    _target_index = 0;
    ScrollController::initItems(std::move(items), std::move(compare));
    selectTab();
}

void PageController::addItem(const std::shared_ptr<rt::DisplayObject>& item) {
    ScrollController::addItem(item);
    setShowIndex(_target_index);
}

void PageController::removeItem(const std::shared_ptr<rt::DisplayObject>& item) {
    ScrollController::removeItem(item);
    // The last page gone: back one, but never below the first page.
    if (_target_index >= getItemLength()) _target_index = std::max(0, _target_index - 1);
    // Another item may now stand at the same index, so it is announced again; an emptied list
    // announces nothing.
    setShowIndex(_target_index);
}

void PageController::destory() {
    _progressManagers.clear();
    ScrollController::destory();
}

}  // namespace ui
