/*
 * Moves a list's content along one axis from pointer drags and, after a release, from a step on
 * each frame until the glide or spring-back ends. A press on the content claims the drag registry
 * and listens on the stage; moves shift the offset and record the last two samples, and the
 * release turns these into a speed that onEnterFrame works from. The presence of _gridView chooses
 * between grid and queue mode, and the offset and length accessors hide that choice from the drag
 * code. The press listener waits for the first arrival on the stage.
 */
#include "ui/ScrollController.h"

#include <cmath>
#include <optional>

#include "global/LevelGuideManager.h"
#include "global/PlayerGuideManager.h"
#include "runtime/Event.h"
#include "runtime/MouseEvent.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "ui/Position.h"
#include "ui/ScrollDragRegistry.h"

namespace ui {

namespace {

// Drags wait while the first-time tutorial or a level guide leads the player.
bool guideHoldsLists() {
    return !global::PlayerGuideManager::getInstance()._tutorialComplete ||
           global::LevelGuideManager::isGuiding();
}

}  // namespace

ScrollController::ScrollController(const Position& position, int align)
    : _axis{align != HORIZONTAL}, _rect(position.rect()), _align(align) {
    _direction = _axis.direction();
    _distance = _axis.distance();
    _direction_oppo = _axis.vertical ? "x" : "y";
    _distance_oppo = _axis.vertical ? "width" : "height";
    setX(_rect.x);
    setY(_rect.y);
    setScrollRect(rt::Rectangle{0, 0, _rect.width, _rect.height});
    _container = std::make_shared<rt::Sprite>();
    _scroll_bar = kinetic::makeScrollBar();
    _proxy.addListener(*this, rt::Event::ADDED_TO_STAGE, this, &ScrollController::onAddedToStage);
}

ScrollController::~ScrollController() {
    // A scroller dropped in mid-drag would otherwise leave the registry held, and onTouchBegin
    // refuses every press while it is.
    ScrollDragRegistry::release(this);
}

// Unsigned, so that a difference such as t - _time_old still comes out right when the timer wraps.
std::uint32_t ScrollController::now() {
    return static_cast<std::uint32_t>(rt::getTimer());
}

double ScrollController::pointerAlong(const rt::MouseEvent& e) const {
    // Measured against the scroller, which stays still while the content moves, so shifting the
    // content does not alter the next delta.
    const rt::Point local = globalToLocal({e.stageX, e.stageY});
    return _axis.vertical ? local.y : local.x;
}

void ScrollController::onAddedToStage(rt::Event& e) {
    // An event that began at another object, such as an item entering the content, must not run
    // the set-up.
    if (e.target() != this) return;
    if (!_inited) {
        _inited = true;
        onInit();
    } else {
        onAddToStage();
    }
}

void ScrollController::onInit() {
    // Done here and not in the constructor, where weak_from_this() is still empty because no
    // shared_ptr owns the object.
    _proxy.keepAlive(weak_from_this());
    addChild(_container);
    addChild(_scroll_bar);
    setBarVisileShow();
    _scroll_bar->setVisible(false);
    const double cross = _axis.crossLength(_rect);
    _axis.setCrossPos(*_scroll_bar, cross * 0.98);
    if (_axis.vertical)
        _scroll_bar->setScaleX(cross * 0.02);
    else
        _scroll_bar->setScaleY(cross * 0.02);
    updateBar();
    updateItems();
    _proxy.addListener(*_container, rt::MouseEvent::MOUSE_DOWN, this, &ScrollController::onTouchBegin);
}

void ScrollController::onAddToStage() {
    updateBar();
    updateItems();
    // Both times restart, so that time spent off the stage is not counted into a glide that still
    // has speed.
    _time_old = _time_new = now();
    startFrameStep();
}

void ScrollController::setCannotTuodong() {
    if (_container)
        _proxy.removeListener(*_container, rt::MouseEvent::MOUSE_DOWN, this, &ScrollController::onTouchBegin);
}

void ScrollController::moveToIndex(int index) {
    if (index < 0 || index >= getItemLength()) return;
    setContainerDirection(-_axis.pos(getItemPostionByIndex(index)));
}

std::shared_ptr<rt::DisplayObject> ScrollController::getRealyItemByIndex(int index) const {
    if (_gridView) return _gridView->getItemByIndex(index);
    if (!_items || index < 0 || index >= static_cast<int>(_showIndexs.length())) return nullptr;
    // _showIndexs turns a shown index into a queue index: with the second of four items hidden it
    // holds 0, 2, 3, so index 1 yields queue item 2.
    return (*_items)[static_cast<std::size_t>(_showIndexs[static_cast<std::size_t>(index)])];
}

void ScrollController::updateItems() {
    if (_gridView || !_items || !_container) return;
    // Sorts the queue itself, so a caller who shares it through initItems sees the new order.
    if (_compareFunc) _items->sort(_compareFunc);
    _showIndexs.clear();
    double running = 0;
    // Held: an item's on-stage set-up may change the caller's queue.
    const std::vector<std::shared_ptr<rt::DisplayObject>> list = _items->items();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<rt::DisplayObject>& item = list[i];
        if (!item) continue;
        if (item->visible()) {
            _axis.setPos(*item, running);
            // An item without a length is put on a stage first, so that set-up run on arrival can
            // size it before its length is added below; the current runtime's stage serves while
            // the scroller is off stage.
            if (_axis.length(*item) == 0) {
                rt::Stage* onStage = stage();
                if (!onStage && rt::Runtime::current()) onStage = &rt::Runtime::current()->stage();
                if (onStage) onStage->addChild(item);
                _container->addChild(item);
            } else if (item->parent() != _container.get()) {
                // An item shown again after it was hidden comes back in.
                _container->addChild(item);
            }
            running += _axis.length(*item);
            _showIndexs.push(static_cast<int>(i));
        } else if (item->parent() == _container.get()) {
            _container->removeChild(*item);
        }
    }
}

void ScrollController::initItems(std::shared_ptr<ItemQueue> items, CompareFunc compare) {
    if (compare) _compareFunc = std::move(compare);
    _items = items ? std::move(items) : std::make_shared<ItemQueue>();
    _container->removeChildren();
    for (const std::shared_ptr<rt::DisplayObject>& item : *_items)
        if (item) _container->addChild(item);
    updateItems();
    setContainerDirection(0);
}

void ScrollController::initItemClass(GridItemClass itemClass) {
    _itemClass = itemClass;
    if (!_gridView)
        _gridView = std::make_unique<GridView>(std::move(itemClass), _container,
                                               rt::Rectangle{0, 0, _rect.width, _rect.height}, _align);
}

void ScrollController::initItemClass(GridItemClass itemClass, const std::vector<std::any>& rows) {
    initItemClass(std::move(itemClass));
    setData(rows);
}

void ScrollController::setData(const std::vector<std::any>& rows) {
    if (!_gridView) throw GridError("item 类没有赋值");
    const int count = static_cast<int>(rows.size());
    const int start = _gridView->startIndex();
    // Decided on the old start before the new rows go in. With start 5 and 4 shown, 8 rows keep
    // the place (9 is not below 9) and 7 rows go back to the top.
    if (count < start || count + 1 < start + _gridView->showNum()) _gridView->resetStart();
    _gridView->setDataArray(rows);
    setBarVisileShow();
}

std::any ScrollController::getDataByIndex(int index) const {
    if (!_gridView || index < 0 || index >= _gridView->length()) return {};
    return (*_gridView->dataArray())[static_cast<std::size_t>(index)];
}

const std::vector<std::any>* ScrollController::getDataArray() const {
    if (!_gridView || !_gridView->dataArray()) return nullptr;
    return &*_gridView->dataArray();
}

void ScrollController::addItem(const std::shared_ptr<rt::DisplayObject>& item) {
    if (!item || !_container) return;
    if (!_items) _items = std::make_shared<ItemQueue>();
    _items->push(item);
    _container->addChild(item);
    _proxy.addListener(*item, UPDATE, this, &ScrollController::onItemUpdate);
    updateItems();
}

void ScrollController::removeItem(const std::shared_ptr<rt::DisplayObject>& object) {
    // A copy: the caller may pass an element of the very queue it leaves.
    const std::shared_ptr<rt::DisplayObject> item = object;
    if (!item || !_container) return;
    if (_items) _items->remove(item);
    if (item->parent() == _container.get()) _container->removeChild(*item);
    if (!_destroyed) _proxy.removeListener(*item, UPDATE, this, &ScrollController::onItemUpdate);
    updateItems();
}

void ScrollController::onItemUpdate(rt::Event&) {
    // A changed size is treated like a new arrival: fresh layout and bar, then a frame step that
    // can spring the content back if it now ends too early.
    onAddToStage();
}

void ScrollController::moveContainer(double distance) {
    setContainerDirection(containerDirection() + distance);
    updateBar();
}

void ScrollController::initPosition() {
    setContainerDirection(0);
}

void ScrollController::setCompareFunc(CompareFunc compare) {
    _compareFunc = std::move(compare);
    updateItems();
}

void ScrollController::setBarVisible(bool visible) {
    if (!_scroll_bar) return;
    if (visible)
        addChild(_scroll_bar);
    else if (_scroll_bar->parent() == this)
        removeChild(*_scroll_bar);
}

void ScrollController::setBarVisileShow() {
    if (!_gridView || _gridView->itemSize() < 0) return;
    // This puts the bar in or out of the tree, apart from its visible flag, which a touch sets and
    // the end of a glide clears. Ten rows with room for ten need no bar.
    setBarVisible(_gridView->length() > _gridView->showNum());
}

int ScrollController::getItemLength() const {
    if (_gridView) return _gridView->length();
    return static_cast<int>(_showIndexs.length());
}

rt::Rectangle ScrollController::getItemPostionByIndex(int index) const {
    if (_gridView) return _gridView->getPositionItem(index);
    std::shared_ptr<rt::DisplayObject> item = getRealyItemByIndex(index);
    if (!item) return {};
    return _axis.rect(_axis.pos(*item), 0, _axis.length(*item), 0);
}

double ScrollController::containerDirection() const {
    if (_gridView) return _axis.vertical ? _gridView->y() : _gridView->x();
    return _container ? _axis.pos(*_container) : 0;
}

void ScrollController::setContainerDirection(double offset) {
    if (_gridView) {
        if (_axis.vertical)
            _gridView->setY(offset);
        else
            _gridView->setX(offset);
    } else if (_container) {
        _axis.setPos(*_container, offset);
    }
}

double ScrollController::containerDistance() const {
    if (_gridView) return _gridView->length() ? _gridView->vitrulWidth() : 0;
    return _container ? _axis.length(*_container) : 0;
}

void ScrollController::updateBar() {
    if (_scroll_bar)
        kinetic::placeScrollBar(*_scroll_bar, _axis, viewLength(), containerDistance(), containerDirection());
}

void ScrollController::startFrameStep() {
    if (_destroyed) return;
    _gliding = true;
    _proxy.addListener(*this, rt::Event::ENTER_FRAME, this, &ScrollController::onEnterFrame);
}

void ScrollController::stopFrameStep() {
    _gliding = false;
    if (!_destroyed)
        _proxy.removeListener(*this, rt::Event::ENTER_FRAME, this, &ScrollController::onEnterFrame);
}

void ScrollController::onTouchBegin(rt::MouseEvent& e) {
    if (guideHoldsLists()) return;
    if (ScrollDragRegistry::anyHeld()) return;
    rt::Stage* onStage = stage();
    if (!onStage) return;
    // Claimed only after the checks above, since a press that returned early would have no release
    // to free the registry.
    ScrollDragRegistry::hold(this);
    stopFrameStep();
    _speed = 0;
    _pos_new = _pos_old = _touchStartPos = pointerAlong(e);
    _time_new = _time_old = now();
    _touchStartTime = rt::getTimer();
    _scroll_bar->setVisible(true);
    // The stage is remembered because the scroller may have left it by the time the listeners must
    // go.
    _touchStage = onStage->weak_from_this();
    // Heard on the stage, so the drag goes on when the pointer leaves the window.
    _proxy.addListener(*onStage, rt::MouseEvent::MOUSE_MOVE, this, &ScrollController::onTouchMove);
    _proxy.addListener(*onStage, rt::MouseEvent::MOUSE_UP, this, &ScrollController::onTouchEnd);
    _moveStart = containerDirection();
}

void ScrollController::onTouchMove(rt::MouseEvent& e) {
    const double pointer = pointerAlong(e);
    moveContainer(
        kinetic::dragDelta(pointer - _pos_new, containerDirection(), viewLength(), containerDistance()));
    // Keeping the sample before the last lets the release speed cover the latest movement and not
    // the whole drag.
    _pos_old = _pos_new;
    _pos_new = pointer;
    _time_old = _time_new;
    _time_new = now();
    // Past 4 units the press counts as a drag, and the items stop receiving the mouse until the
    // release.
    if (std::abs(containerDirection() - _moveStart) > 4) _container->setMouseChildren(false);
}

void ScrollController::onTouchEnd(rt::MouseEvent& e) {
    _container->setMouseChildren(true);
    const double pointer = pointerAlong(e);
    const std::uint32_t t = now();
    // Pressed at 100 at time 0, moved to 110 at 16 and released at 112 at 30, this measures 12
    // units over 30 ms, because _pos_old still holds 100.
    _speed = kinetic::releaseSpeed(pointer - _pos_old, t - _time_old);
    _time_old = _time_new = t;
    // A press of 20 ms or less, or one ending within 10 units of its start, gives no glide, even
    // after a long way out and back.
    if (rt::getTimer() - _touchStartTime <= 20 || std::abs(pointer - _touchStartPos) < 10) _speed = 0;
    removeStageListeners();
    // Started even at speed 0: the step also springs the content back and hides the bar.
    startFrameStep();
    ScrollDragRegistry::release(this);
}

void ScrollController::removeStageListeners() {
    std::shared_ptr<rt::DisplayObject> onStage = _touchStage.lock();
    _touchStage.reset();
    if (!onStage || _destroyed) return;
    _proxy.removeListener(*onStage, rt::MouseEvent::MOUSE_MOVE, this, &ScrollController::onTouchMove);
    _proxy.removeListener(*onStage, rt::MouseEvent::MOUSE_UP, this, &ScrollController::onTouchEnd);
}

void ScrollController::onEnterFrame(rt::Event&) {
    const std::uint32_t t = now();
    const std::optional<kinetic::GlideFrame> frame = kinetic::glideFrameAt(
        _speed, _time_old, _time_new, t, _duration, viewLength(), containerDistance(), containerDirection());
    // Without a result _time_new stays, so the next frame measures from the same moment.
    if (!frame) return;
    setContainerDirection(frame->offset);
    updateBar();
    _time_new = t;
    if (frame->step == 0) {
        // A glide that ran out leaves no speed for a later arrival to resume.
        _speed = 0;
        stopFrameStep();
        _scroll_bar->setVisible(false);
    }
}

void ScrollController::destory() {
    if (_destroyed) return;
    ScrollDragRegistry::release(this);
    // Set before the teardown, so calls made while children leave cannot add listeners again
    // through startFrameStep.
    _destroyed = true;
    _gliding = false;
    _proxy.clear();
    if (_container) _container->removeChildren();
    if (_gridView) _gridView->destory();
    removeChildren();
    _container.reset();
    _scroll_bar.reset();
    _items.reset();
    _compareFunc = nullptr;
}

}  // namespace ui
