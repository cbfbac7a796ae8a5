/*
 * Turns raw pointer events on an art clip into a pressed state, a scaling tween and a click event
 * sent from the container. create() constructs the button and then calls takePlace(), which needs
 * shared_from_this() and so cannot run in the constructor. After onDown(), the pointer coming up
 * is handled twice: onUp() on the container decides whether it was a tap, and onRelease() on the
 * stage restores the scale. Listeners go through _proxy, so destory() can remove them together,
 * and an empty _proxy marks the button as destroyed.
 */
#include "ui/Button.h"

#include <cmath>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "runtime/Ease.h"
#include "runtime/Event.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "util/ListenerAddProxy.h"

namespace ui {

std::shared_ptr<Button> Button::create(std::shared_ptr<rt::MovieClip> view,
                                       std::shared_ptr<rt::DisplayObjectContainer> container) {
    return placed(std::make_shared<Button>(std::move(view), std::move(container)));
}

// _view is declared before _container, so it is already set when it serves as the default. The
// parameter view has been moved from by then and must not be used in its place.
Button::Button(std::shared_ptr<rt::MovieClip> view, std::shared_ptr<rt::DisplayObjectContainer> container)
    : _view(std::move(view)),
      _container(container ? std::move(container) : _view),
      _proxy(std::make_unique<util::ListenerAddProxy>()) {
    // Size and origin are taken while the container still has its place in the art; takePlace()
    // moves it later, and onUp() uses the size as the limit for a tap.
    _tapWidth = _container->width();
    _tapHeight = _container->height();
    _containerOrigin = {_container->x(), _container->y()};
    for (const auto& child : _container->children()) {
        if (auto* field = dynamic_cast<rt::TextField*>(child.get())) {
            // Keeps a label from becoming the pointer's target or having its text selected. Only
            // direct children of the container are reached.
            field->setMouseEnabled(false);
            field->setSelectable(false);
        }
    }
    _proxy->addListener(*_container, core::QORTouchEvent::TOUCH_BEGIN, this, &Button::onDown);
    _proxy->addListener(*_container, core::QORTouchEvent::TOUCH_OVER, this, &Button::onOver);
    _proxy->addListener(*_container, core::QORTouchEvent::TOUCH_OUT, this, &Button::onOut);
    _proxy->addListener(*_container, core::QORTouchEvent::TOUCH_END, this, &Button::onUp);
}

Button::~Button() {
    // scaleTo() hands the tween engine a bare pointer to this button, so a running tween must end
    // before the object goes.
    rt::Tween::killTweensOf(this);
}

void Button::takePlace() {
    if (auto* parent = _container->parent()) {
        // The index is read before the removal, so the button enters at the clip's old depth among
        // its siblings.
        const int index = parent->getChildIndex(*_container);
        parent->removeChild(*_container);
        parent->addChildAt(shared_from_this(), index);
    }
    // Puts the button's origin half a size in from the clip's, so that scaling works about the
    // middle. A clip at x 100 and 40 wide gives a button at 120 and a container at -20, which
    // still lies at 100 in the parent.
    setX(_containerOrigin.x + _tapWidth / 2);
    setY(_containerOrigin.y + _tapHeight / 2);
    _container->setX(-_tapWidth / 2);
    _container->setY(-_tapHeight / 2);
    addChild(_container);
    updateStatus();
}

bool Button::holdsTarget(const rt::Event& event) const {
    const auto* target = dynamic_cast<const rt::DisplayObject*>(event.target());
    return _container && target && _container->contains(target);
}

void Button::setIsPressed(bool value) {
    if (_isPressed == value) return;
    _isPressed = value;
    updateStatus();
}

void Button::setIsSelected(bool value) {
    if (_isSelected == value) return;
    _isSelected = value;
    updateStatus();
}

void Button::setIsEnabled(bool value) {
    _isEnabled = value;
    updateStatus();
}

void Button::updateStatus() {
    if (!_view) return;
    // Disabled wins over selected: a selected button shows frame 5 while disabled and frame 3
    // again once enabled. Being pressed has no frame of its own.
    _view->gotoAndStop(!_isEnabled ? 5 : _isSelected ? 3 : 1);
}

void Button::scaleTo(double scale) {
    // A quick tap asks for the normal scale while the press is still tweening; ending the old
    // tween keeps the two from both setting the scale.
    rt::Tween::killTweensOf(this);
    rt::Tween::to(this, TWEEN_SECONDS, {{"scaleX", scale}, {"scaleY", scale}},
                  {.ease = rt::Ease::elasticOut});
}

void Button::onDown(rt::MouseEvent& e) {
    auto keep = shared_from_this();
    _pressPoint = {e.stageX, e.stageY};
    setIsPressed(true);
    scaleTo(PRESSED_SCALE);
    // The pointer may come up outside the button, where the container gets no TOUCH_END, so the
    // stage is listened to as well; otherwise the scale would stay at 0.85.
    if (rt::Stage* stage = this->stage())
        _proxy->addListener(*stage, core::QORTouchEvent::TOUCH_END, this, &Button::onRelease);
}

// A desktop pointer hovers; a finger only slides while it is down, so only a
// pointer held down presses the button on its way over it. Going out always
// ends the press (also when the pointer comes up outside).
void Button::onOver(rt::MouseEvent& e) {
    if (e.buttonDown) setIsPressed(true);
}

void Button::onOut(rt::MouseEvent&) {
    setIsPressed(false);
}

void Button::onUp(rt::MouseEvent& e) {
    // A click listener may drop the last owner during the dispatch below; this reference keeps the
    // object alive until the method returns.
    auto keep = shared_from_this();
    setIsPressed(false);
    // A tap must end less than one width across and one height down or up from where it began. On
    // a button 100 by 40, a move of 60 across and 10 down still counts, but 40 down does not.
    if (std::abs(e.stageX - _pressPoint.x) >= _tapWidth || std::abs(e.stageY - _pressPoint.y) >= _tapHeight)
        return;
    // The container is pinned by its own dispatch; a listener may destroy the button meanwhile.
    const std::shared_ptr<rt::DisplayObjectContainer> target = _container;
    if (_isEnabled) {
        core::QorEvent click(core::QorEvent::BUTTON_CLICK, name(), true, true);
        target->dispatchEvent(click);
    } else {
        core::QorEvent click(core::QorEvent::BUTTON_CLICK_DISABLE);
        target->dispatchEvent(click);
    }
}

void Button::onRelease(rt::MouseEvent& e) {
    auto keep = shared_from_this();
    scaleTo(NORMAL_SCALE);
    // The current target is the stage that onDown() listened on. Removing the listener here leaves
    // one per press, since the next onDown() adds it again.
    if (rt::EventDispatcher* source = e.currentTarget())
        _proxy->removeListener(*source, core::QORTouchEvent::TOUCH_END, this, &Button::onRelease);
}

void Button::addEventListener(const std::string& type, const rt::ListenerKey& key,
                              rt::EventDispatcher::Listener listener, bool useCapture, int priority,
                              bool useWeakReference) {
    if (!_proxy || !_container) return;
    _proxy->addListener(*_container, type, key, std::move(listener), useCapture, priority, useWeakReference);
}

// The key has to equal the one used for adding; the template overloads both derive it from the
// same object and method.
void Button::removeEventListener(const std::string& type, const rt::ListenerKey& key, bool useCapture) {
    if (!_proxy || !_container) return;
    _proxy->removeListener(*_container, type, key, useCapture);
}

void Button::destory() {
    rt::Tween::killTweensOf(this);
    if (_proxy) {
        // The listeners are cleared while the container they sit on is still held. A second call
        // finds _proxy empty and skips this block.
        _proxy->clear();
        _proxy.reset();
    }
    removeChildren();
    _container.reset();
    _view.reset();
}

}  // namespace ui
