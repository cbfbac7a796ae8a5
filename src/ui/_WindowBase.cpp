/*
 * Runs popup windows as a tree in which each window keeps two lists of children, waiting and open.
 * open hands a window to its parent's pushWindow, which reaches openWindow directly or through
 * openNext; beforeOpen runs first, and arrival on the stage then runs afterOpen. close empties the
 * window's own lists and hands it to the parent's closeWindow, where leaving the stage runs
 * afterClose and destory. The parent then calls openNext, which opens a waiting child only when no
 * other is open.
 */
#include "ui/_WindowBase.h"

#include <stdexcept>
#include <string>

#include "core/Music.h"
#include "lightmvc/ViewAssemble.h"
#include "ui/CommonControlFun.h"
#include "ui/LayerController.h"
#include "ui/ModalMask.h"
#include "ui/RootWindow.h"
#include "ui/UiLayer.h"
#include "ui/WindowLayer.h"
#include "ui/WindowManager.h"

namespace ui {

namespace {

UiLayer* uiLayer() {
    return LayerController::instance().uiLayer().get();
}

// The window must already be owned by a shared_ptr; otherwise shared_from_this throws
// std::bad_weak_ptr.
std::shared_ptr<_WindowBase> sharedOf(_WindowBase& window) {
    return std::static_pointer_cast<_WindowBase>(window.shared_from_this());
}

}  // namespace

_WindowBase::_WindowBase(WindowParams params) : _params(std::move(params)) {
    _scene = std::make_shared<rt::Sprite>();
    _backgroundMask = newModalMask();
    addChildAt(_backgroundMask, 0);
    if (_params.has(WindowParams::PARENT)) {
        _parentWindow = _params.parent();
        // Set even when the named parent is expired or of another type: such a window has no
        // parent and does not fall back to the root window.
        _parentLooked = true;
    }
}

_WindowBase::~_WindowBase() {
    // currentAlert is a raw pointer and would dangle after this window is gone.
    if (WindowManager::currentAlert == this) WindowManager::currentAlert = nullptr;
}

void _WindowBase::destory() {
    removeChildren();
    if (_scene) CommonControlFun::clearMaterial(*_scene);
    _scene.reset();
    _McBase::destory();
}

void _WindowBase::updateData(const std::any&) {}

_WindowBase* _WindowBase::parentWindow() {
    if (_ownParent) return this;
    if (!_parentLooked) {
        // While the layer is missing nothing is marked as looked up, so a later call tries again.
        if (const auto& layer = LayerController::instance().windowLayer()) {
            _parentWindow = layer->rootWindow();
            _parentLooked = true;
        }
    }
    return _parentWindow.lock().get();
}

void _WindowBase::open(rt::Event*) {
    if (_closed) return;
    _WindowBase* parent = parentWindow();
    if (!parent) throw std::logic_error("a popup window opens only while the popup-window layer stands");
    parent->pushWindow(sharedOf(*this), OPEN_AT_ONCE);
}

void _WindowBase::close(rt::Event*) {
    if (_closed) return;
    // The last owner may let go of this window anywhere below (the registry,
    // the parent's list); it stays alive until this call returns.
    const std::shared_ptr<rt::DisplayObject> keep = weak_from_this().lock();
    _WindowBase* parent = parentWindow();
    const bool root = parent == this;
    if (!root) _closed = true;
    // Each child's close takes it off these lists; taking it off here as well
    // ends the loop for a child whose close did nothing.
    while (!_waiting.empty()) {
        const std::shared_ptr<_WindowBase> child = _waiting[0];
        child->close();
        _waiting.remove(child);
    }
    while (!_active.empty()) {
        const std::shared_ptr<_WindowBase> child = _active[0];
        child->close();
        _active.remove(child);
    }
    if (root || !parent) return;
    parent->closeWindow(*this);
}

void _WindowBase::pushWindow(const std::shared_ptr<_WindowBase>& window, int position) {
    if (!window || window.get() == this) return;
    if (position < -99) {
        // A waiting window moves to the open list, so openNext cannot open it a second time.
        _waiting.remove(window);
        if (!_active.contains(window)) _active.push(window);
        openWindow(window);
        return;
    }
    if (_active.contains(window) || _waiting.contains(window)) return;
    // With three windows waiting, position 1 inserts as the second, while 5 or -1 appends.
    if (position >= 0 && static_cast<std::size_t>(position) < _waiting.length())
        _waiting.addItemAt(window, static_cast<std::size_t>(position));
    else
        _waiting.push(window);
    openNext();
}

void _WindowBase::setSuspend(bool suspend) {
    _suspend = suspend;
    // Suspension only holds back openNext; a window pushed with OPEN_AT_ONCE opens regardless.
    if (!suspend) openNext();
}

void _WindowBase::openWindow(const std::shared_ptr<_WindowBase>& child) {
    if (child->parent() == this) {
        addChild(child);  // already open: only raised
        return;
    }
    try {
        child->beforeOpen();
    } catch (...) {
        // A window that could not open (a second live mediator of its class)
        // gives back what it took, so the bars and the list stay as they were.
        _active.remove(child);
        if (UiLayer* ui = uiLayer()) ui->popStatus(child->_uiStatus);
        lightmvc::ViewAssemble::unBindMediator(*child);
        throw;
    }
    addChild(child);
}

// Removing a child from the stage runs its afterClose and destory. One that was still waiting gets
// neither from the stage, so it pushes no status to give back and plays no sound.
void _WindowBase::closeWindow(_WindowBase& child) {
    const std::shared_ptr<_WindowBase> held = sharedOf(child);
    lightmvc::ViewAssemble::unBindMediator(child);
    child.beforeClose();
    if (child.parent() == this && &child != this) removeChild(child);
    _active.remove(held);
    // A child that never opened is released here, as the stage did not.
    if (_waiting.remove(held)) child.destory();
    WindowManager::closeWND(child);
    openNext();
}

void _WindowBase::openNext() {
    if (_suspend || !_active.empty() || _waiting.empty()) return;
    const std::shared_ptr<_WindowBase> next = *_waiting.shift();
    // Listed as open before openWindow runs, so a nested openNext finds the place taken.
    _active.push(next);
    openWindow(next);
}

bool _WindowBase::plays() const {
    // A null status plays the sounds; a status with s, t and u all false is silent.
    return !_uiStatus || _uiStatus->s || _uiStatus->t || _uiStatus->u;
}

void _WindowBase::beforeOpen() {
    if (UiLayer* ui = uiLayer()) ui->pushStatus(_uiStatus);
    lightmvc::ViewAssemble::bindMediator(*this);
    if (plays()) core::Music::playFX(core::Music::FX_Window_Open);
}

void _WindowBase::afterOpen() {}

void _WindowBase::beforeClose() {}

void _WindowBase::afterClose() {
    if (plays()) core::Music::playFX(core::Music::FX_Window_Close);
    if (UiLayer* ui = uiLayer()) ui->popStatus(_uiStatus);
}

void _WindowBase::onAddToStage(rt::Event* event) {
    _McBase::onAddToStage(event);
    afterOpen();
}

// afterClose runs while _scene still exists; destory then drops it.
void _WindowBase::onRemoveFromStage(rt::Event* event) {
    _McBase::onRemoveFromStage(event);
    afterClose();
    destory();
    openNext();
}

}  // namespace ui
