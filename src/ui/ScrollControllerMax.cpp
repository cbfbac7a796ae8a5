/*
 * Shows rows through a grid and moves it in three ways: by drag, by the glide after a release, and
 * by a tween toward a chosen row. Starting a drag or a tween stops whichever of the others is
 * running, since all of them write the same grid offset. Use runs from create to initClass, once,
 * then setData, then selectIndex; the grid's select and tap signals come back as events on the
 * scroller. A move asked for while the grid plays its own tween waits in _moveIndex, with -1 for
 * none.
 */
#include "ui/ScrollControllerMax.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/QorEvent.h"
#include "global/LevelGuideManager.h"
#include "global/PlayerGuideManager.h"
#include "global/Util.h"
#include "runtime/Event.h"
#include "runtime/MouseEvent.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/Tween.h"
#include "ui/Position.h"

namespace ui {

namespace {

bool guideHoldsLists() {
    return !global::PlayerGuideManager::getInstance()._tutorialComplete ||
           global::LevelGuideManager::isGuiding();
}

std::uint32_t now() {
    return static_cast<std::uint32_t>(rt::getTimer());
}

}  // namespace

std::shared_ptr<ScrollControllerMax> ScrollControllerMax::create(const std::shared_ptr<Position>& position,
                                                                 int align, bool moveTop) {
    std::shared_ptr<ScrollControllerMax> scroller(new ScrollControllerMax(*position, align, moveTop));
    // These calls need a shared owner, which the object lacks while its constructor runs, hence
    // the two-step creation.
    scroller->_proxy.keepAlive(scroller->weak_from_this());
    scroller->_proxy.addListener(*scroller->_container, rt::MouseEvent::MOUSE_DOWN, scroller.get(),
                                 &ScrollControllerMax::onTouchBegin);
    global::Util::replace(*position, scroller);
    return scroller;
}

ScrollControllerMax::ScrollControllerMax(const Position& position, int align, bool moveTop)
    : _align(align), _axis{align != HORIZONTAL}, _rect(position.rect()), _moveTop(moveTop) {
    _direction = _axis.direction();
    _distance = _axis.distance();
    _direction_oppo = _axis.vertical ? "x" : "y";
    _distance_oppo = _axis.vertical ? "width" : "height";
    setX(_rect.x);
    setY(_rect.y);
    setScrollRect(rt::Rectangle{0, 0, _rect.width, _rect.height});
    _container = std::make_shared<rt::Sprite>();
    _scroll_bar = kinetic::makeScrollBar();
    addChild(_container);
    addChild(_scroll_bar);
    _scroll_bar->setVisible(false);
    const double cross = _axis.crossLength(_rect);
    // A horizontal list 100 high gets its bar at 98, scaled to 2 across.
    _axis.setCrossPos(*_scroll_bar, cross * 0.98);
    if (_axis.vertical)
        _scroll_bar->setScaleX(cross * 0.02);
    else
        _scroll_bar->setScaleY(cross * 0.02);
}

ScrollControllerMax::~ScrollControllerMax() {
    // The tween holds the grid by raw pointer, so it must stop before the grid can go.
    if (_moveTween) _moveTween->kill();
}

int ScrollControllerMax::currentSelectedIndex() const {
    return _gridView ? _gridView->currentSelectIndex() : -1;
}

std::any ScrollControllerMax::currentSelectedData() const {
    const int index = currentSelectedIndex();
    // The index comes from the grid and the rows from _dataArray, so the range is checked here;
    // -1, as before initClass, gives an empty value.
    if (index < 0 || index >= static_cast<int>(_dataArray.size())) return {};
    return _dataArray[static_cast<std::size_t>(index)];
}

void ScrollControllerMax::initClass(GridItemMaxClass cellClass) {
    if (_cls) throw GridError("item 类已经赋值");
    _cls = cellClass;
    _gridView = std::make_shared<GrideViewMax>(std::move(cellClass), _container,
                                               rt::Rectangle{0, 0, _rect.width, _rect.height}, _align);
    _proxy.addSignal(_gridView->selectSN, this, &ScrollControllerMax::onSelect);
    _proxy.addSignal(_gridView->tapSN, this, &ScrollControllerMax::onTap);
}

void ScrollControllerMax::onSelect(int index, std::any data) {
    // Reached from the grid's signal and straight from selectIndex, so both kinds of selection
    // send the same event.
    core::QorEvent e(core::QorEvent::SCROLL_SELECTED, ScrollSelectData{index, std::move(data)});
    dispatchEvent(e);
}

void ScrollControllerMax::onTap(int index, std::any data) {
    core::QorEvent e(core::QorEvent::SCROLL_TAP, ScrollSelectData{index, std::move(data)});
    dispatchEvent(e);
}

void ScrollControllerMax::setData(const std::vector<std::any>& rows, bool reset, bool enterMovie) {
    if (!_gridView) throw GridError("item 类没有赋值");
    // The scroller's own copy answers findRow and currentSelectedData; it must hold the same rows
    // in the same order as the grid, whose indices are applied to it.
    _dataArray = rows;
    _gridView->setDataArray(rows, reset, enterMovie);
    setBarVisileShow();
}

void ScrollControllerMax::setBarVisileShow() {
    if (!_gridView || _gridView->itemSize() < 0) return;
    setBarVisible(_gridView->length() > _gridView->showNum());
}

void ScrollControllerMax::setBarVisible(bool visible) {
    if (!_scroll_bar) return;
    if (visible)
        addChild(_scroll_bar);
    else if (_scroll_bar->parent() == this)
        removeChild(*_scroll_bar);
}

double ScrollControllerMax::containerDirection() const {
    if (!_gridView) return _container ? _axis.pos(*_container) : 0;
    return _axis.vertical ? _gridView->y() : _gridView->x();
}

void ScrollControllerMax::setContainerDirection(double offset) {
    if (!_gridView) return;
    if (_axis.vertical)
        _gridView->setY(offset);
    else
        _gridView->setX(offset);
}

double ScrollControllerMax::containerDistance() const {
    return _gridView && _gridView->length() ? _gridView->vitrulWidth() : 0;
}

void ScrollControllerMax::moveContainer(double distance) {
    setContainerDirection(containerDirection() + distance);
    updateBar();
}

void ScrollControllerMax::updateBar() {
    if (_scroll_bar)
        kinetic::placeScrollBar(*_scroll_bar, _axis, viewLength(), containerDistance(), containerDirection());
}

bool ScrollControllerMax::numberEquals(const std::any& row, double wanted) {
    // any_cast matches the exact type only, so the accepted types are tried in turn; an unsigned
    // or text row falls through to false. An int 3 equals 3.0, but a float 0.1f widened to double
    // does not equal 0.1.
    if (const int* i = std::any_cast<int>(&row)) return static_cast<double>(*i) == wanted;
    if (const long long* l = std::any_cast<long long>(&row)) return static_cast<double>(*l) == wanted;
    if (const double* d = std::any_cast<double>(&row)) return *d == wanted;
    if (const float* f = std::any_cast<float>(&row)) return static_cast<double>(*f) == wanted;
    return false;
}

int ScrollControllerMax::findRow(const Matcher& matches) const {
    for (std::size_t i = 0; i < _dataArray.size(); ++i)
        if (matches(_dataArray[i])) return static_cast<int>(i);
    return -1;
}

void ScrollControllerMax::dropWaitingMove() {
    _moveIndex = -1;
    // The method's own address is the key under which selectIndex registers its lambda, so this
    // removes that lambda although the method itself was not registered.
    if (_gridView && !_destroyed) _gridView->_tweenComSN.remove(this, &ScrollControllerMax::dropWaitingMove);
}

void ScrollControllerMax::selectIndex(long long index, bool move) {
    // Checked as long long, before narrowing to int could turn a huge number into a valid row.
    if (!_gridView || index < 0 || index >= _gridView->length())
        throw std::out_of_range("row " + std::to_string(index) + " outside the " +
                                std::to_string(_gridView ? _gridView->length() : 0) + " rows of the list");
    // Runs even without move, so that an older waiting move cannot scroll away from the new
    // selection.
    dropWaitingMove();
    const int row = static_cast<int>(index);
    if (move) {
        // A grid busy with its own tween is not scrolled now; the row waits for the completion
        // signal.
        if (_gridView->tweenFlag()) {
            _moveIndex = row;
            std::weak_ptr<ScrollControllerMax> self =
                std::static_pointer_cast<ScrollControllerMax>(shared_from_this());
            // Keyed like dropWaitingMove so that the next call replaces it.
            _gridView->_tweenComSN.addOnce(rt::ListenerKey::of(this, &ScrollControllerMax::dropWaitingMove),
                                           [self] {
                                               auto scroller = self.lock();
                                               if (!scroller || scroller->_moveIndex < 0) return;
                                               const int waiting = scroller->_moveIndex;
                                               scroller->_moveIndex = -1;
                                               scroller->moveViewToIndex(waiting);
                                           });
        } else {
            moveViewToIndex(row);
        }
    }
    // The event goes out at once, even while the move waits, and only if the grid reports true.
    if (_gridView->setSelected(row)) onSelect(row, _dataArray[static_cast<std::size_t>(row)]);
}

void ScrollControllerMax::moveViewToIndex(int index) {
    if (!_gridView || _gridView->itemSize() < 0) return;
    const double size = _gridView->itemSize();
    const double view = viewLength();
    // Twenty rows of 50 in a view of 300 give 700, so row 18 at 900 stops at 700; content shorter
    // than the view gives 0.
    const double last = std::max(0.0, _gridView->length() * size - view);
    const double target = std::clamp(size * index, 0.0, last);
    if (_moveTop) {
        tweenTo(-target);
        return;
    }
    const double crossLength = _axis.vertical ? _gridView->itemWidth() : _gridView->itemHeight();
    // Without _moveTop the list moves only when the row's centre lies outside the view: row 3 of
    // size 50 is tested at 175, so a row showing more than half stays put.
    const rt::Rectangle centre = _axis.rect(index * size + size / 2, crossLength / 2, 0, 0);
    if (!_gridView->getCurrentViewRect().contains(centre.x, centre.y)) tweenTo(-target);
}

void ScrollControllerMax::tweenTo(double offset) {
    // Ends a drag in progress, or its next move would fight the tween.
    removeStageListeners();
    // The release that would have given the mouse back to the cells is no longer heard, so it is
    // done here, unless the grid's own tween still runs.
    _container->setMouseChildren(!_gridView->tweenFlag());
    stopGlide();
    stopMoveTween();
    rt::TweenVars vars;
    vars.ease = rt::Ease::quartOut;
    std::weak_ptr<ScrollControllerMax> self =
        std::static_pointer_cast<ScrollControllerMax>(shared_from_this());
    // A strong pointer here would close a ring of scroller, tween and callback and keep all three
    // alive.
    vars.onComplete = [self] {
        if (auto scroller = self.lock()) scroller->_moveTween.reset();
    };
    _moveTween = rt::Tween::to(rt::TweenTarget(static_cast<rt::Tweenable*>(_gridView.get())), 1.0,
                               {{_direction, offset}}, std::move(vars));
}

void ScrollControllerMax::stopMoveTween() {
    if (!_moveTween) return;
    // The member is emptied first, so code run by kill finds no tween to stop again.
    std::shared_ptr<rt::TweenCore> tween = std::move(_moveTween);
    _moveTween.reset();
    tween->kill();
}

std::shared_ptr<rt::DisplayObject> ScrollControllerMax::getRealyItemByIndex(int index) const {
    return _gridView ? _gridView->getItemByIndex(index) : nullptr;
}

double ScrollControllerMax::pointerAlong(const rt::MouseEvent& e) const {
    const rt::Point local = globalToLocal({e.stageX, e.stageY});
    return _axis.vertical ? local.y : local.x;
}

void ScrollControllerMax::onTouchBegin(rt::MouseEvent& e) {
    if (guideHoldsLists()) return;
    rt::Stage* onStage = stage();
    if (!onStage) return;
    moveStart = containerDirection();
    stopMoveTween();
    stopGlide();
    _speed = 0;
    _pos_new = _pos_old = pointerAlong(e);
    _time_new = _time_old = now();
    _scroll_bar->setVisible(true);
    _touchStage = onStage->weak_from_this();
    _proxy.addListener(*onStage, rt::MouseEvent::MOUSE_MOVE, this, &ScrollControllerMax::onTouchMove);
    _proxy.addListener(*onStage, rt::MouseEvent::MOUSE_UP, this, &ScrollControllerMax::onTouchEnd);
}

void ScrollControllerMax::onTouchMove(rt::MouseEvent& e) {
    const double pointer = pointerAlong(e);
    moveContainer(
        kinetic::dragDelta(pointer - _pos_new, containerDirection(), viewLength(), containerDistance()));
    _pos_old = _pos_new;
    _pos_new = pointer;
    _time_old = _time_new;
    _time_new = now();
    // Compared with the offset at the press; once past 4 units the cells stay cut off until the
    // release, even if the finger comes back.
    if (std::abs(containerDirection() - moveStart) > 4) _container->setMouseChildren(false);
}

void ScrollControllerMax::onTouchEnd(rt::MouseEvent& e) {
    _container->setMouseChildren(true);
    const double pointer = pointerAlong(e);
    const std::uint32_t t = now();
    // Pressed at 50 at time 1000, moved to 80 at 1016 and released at 90 at 1024, the speed is
    // taken from 40 units over 24 ms, since _pos_old is the sample before the last.
    _speed = kinetic::releaseSpeed(pointer - _pos_old, t - _time_old);
    _time_old = _time_new = t;
    removeStageListeners();
    // A release without speed needs the frame step too, to bring content back from past an end and
    // to hide the bar.
    startGlide();
}

void ScrollControllerMax::removeStageListeners() {
    std::shared_ptr<rt::DisplayObject> onStage = _touchStage.lock();
    _touchStage.reset();
    if (!onStage || _destroyed) return;
    _proxy.removeListener(*onStage, rt::MouseEvent::MOUSE_MOVE, this, &ScrollControllerMax::onTouchMove);
    _proxy.removeListener(*onStage, rt::MouseEvent::MOUSE_UP, this, &ScrollControllerMax::onTouchEnd);
}

void ScrollControllerMax::startGlide() {
    if (_destroyed) return;
    _gliding = true;
    _proxy.addListener(*this, rt::Event::ENTER_FRAME, this, &ScrollControllerMax::onEnterFrame);
}

void ScrollControllerMax::stopGlide() {
    _gliding = false;
    if (!_destroyed)
        _proxy.removeListener(*this, rt::Event::ENTER_FRAME, this, &ScrollControllerMax::onEnterFrame);
}

void ScrollControllerMax::onEnterFrame(rt::Event&) {
    const std::uint32_t t = now();
    const std::optional<kinetic::GlideFrame> frame = kinetic::glideFrameAt(
        _speed, _time_old, _time_new, t, _duration, viewLength(), containerDistance(), containerDirection());
    if (!frame) return;
    setContainerDirection(frame->offset);
    updateBar();
    _time_new = t;
    if (frame->step == 0) {
        _speed = 0;
        stopGlide();
        _scroll_bar->setVisible(false);
    }
}

void ScrollControllerMax::destory() {
    if (_destroyed) return;
    // Must come before the flag, because dropWaitingMove leaves the signal alone once _destroyed
    // is set.
    dropWaitingMove();
    _destroyed = true;
    _gliding = false;
    _proxy.clear();
    // The tween writes to the grid, so it is killed before the grid is destroyed.
    stopMoveTween();
    _dataArray.clear();
    if (_gridView) _gridView->destory();
}

}  // namespace ui
