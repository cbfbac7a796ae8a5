/*
 * Runs a modal question whose answer travels two ways: through the callbacks taken from the params
 * and through events on the alert. A press runs the callback first, then dispatches the answer
 * event, then closes the window. Since a callback may itself close the alert, the handlers work on
 * local copies and hold a reference to the window. The window also registers itself as
 * WindowManager::currentAlert and gives that up in destory().
 */
#include "ui/JinggaoWindow.h"

#include "core/QorEvent.h"
#include "global/GlobalRef.h"
#include "global/PlayerGuideManager.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/WindowManager.h"
#include "util/ListenerAddProxy.h"

namespace ui {

namespace {

// What the first-time tutorial hears for a button pressed in code: a click of
// that name on the stage while the tutorial runs, nothing once it is over.
void tutorialClick(rt::Stage* stage, const std::string& name) {
    if (global::PlayerGuideManager::getInstance()._tutorialComplete) return;
    if (!stage) stage = global::GlobalRef::stage();
    if (!stage) return;
    core::QorEvent click(core::QorEvent::BUTTON_CLICK, name, true, true);
    stage->dispatchEvent(click);
}

}  // namespace

WindowParams JinggaoWindow::params(Data data) {
    return WindowParams({{WindowParams::DATA, std::move(data)}});
}

JinggaoWindow::JinggaoWindow(WindowParams params)
    : _WindowBase(std::move(params)), _proxy(std::make_unique<util::ListenerAddProxy>()) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_queding = Button::create(art->getChildByName<rt::MovieClip>("btn_queding"));
    _btn_quxiao = Button::create(art->getChildByName<rt::MovieClip>("btn_quxiao"));
    _fnt_desc = FontField::create(art->getChildByName<rt::TextField>("fnt_desc"));
    Data data;
    // A missing payload leaves the default Data: an empty message and empty callbacks, which the
    // handlers test before calling. The payload is copied, so the moves below empty the local copy
    // and not the params.
    if (const Data* given = _params.get<Data>(WindowParams::DATA)) data = *given;
    _fnt_desc->setText(data.msg);
    _proxy->addListener(*_btn_queding->container(), core::QorEvent::BUTTON_CLICK, this, &JinggaoWindow::onOk,
                        false, 0, true);
    _proxy->addListener(*_btn_quxiao->container(), core::QorEvent::BUTTON_CLICK, this,
                        &JinggaoWindow::onCancel, false, 0, true);
    _okFn = std::move(data.okFn);
    _okArgs = std::move(data.okArgs);
    _cancelFn = std::move(data.cancelFn);
    _cancelArgs = std::move(data.cancelArgs);
    // Comes last because it stores a raw pointer: an exception earlier in the constructor, such as
    // missing art, must not leave the registry naming a dead object.
    WindowManager::currentAlert = this;
}

// The proxy's type is complete in this file and merely declared in the header, so the unique_ptr
// has to be destroyed from here.
JinggaoWindow::~JinggaoWindow() = default;

rt::ListenerKey JinggaoWindow::addEventListener(const std::string& type,
                                                rt::EventDispatcher::Listener listener, bool useCapture,
                                                int priority, bool useWeakReference) {
    // A plain callable has no identity to compare, so it gets a fresh key; the caller needs the
    // returned key to remove the listener itself.
    const rt::ListenerKey key = rt::ListenerKey::unique();
    addEventListener(type, key, std::move(listener), useCapture, priority, useWeakReference);
    return key;
}

bool JinggaoWindow::addEventListener(const std::string& type, const rt::ListenerKey& key,
                                     rt::EventDispatcher::Listener listener, bool useCapture, int priority,
                                     bool useWeakReference) {
    // Type, key and capture flag are what destory() passes back to find the listener; the callable
    // itself is not kept here.
    _outside.push_back({type, key, useCapture, priority, useWeakReference});
    return rt::EventDispatcher::addEventListener(type, key, std::move(listener), useCapture, priority,
                                                 useWeakReference);
}

void JinggaoWindow::onOk(rt::Event&) {
    // Keeps the window alive to the end of the handler, even if the callback drops the last other
    // reference.
    const auto keep = shared_from_this();
    // Copies: a callback that closes the alert clears the fields under it.
    const Callback okFn = _okFn;
    const Args okArgs = _okArgs;
    // Read before the callback, which may take the alert off the stage; afterwards stage() could
    // be null.
    rt::Stage* pressedOn = stage();
    if (okFn) okFn(okArgs);
    tutorialClick(pressedOn, "btn_queding");
    // If the callback has already had the alert destroyed, the recorded outside listeners are gone
    // and do not hear this event.
    core::QorEvent answered(core::QorEvent::ALERT_OK);
    dispatchEvent(answered);
    close();
}

// Same order as onOk, but the tutorial is told nothing of a cancel.
void JinggaoWindow::onCancel(rt::Event&) {
    const auto keep = shared_from_this();
    const Callback cancelFn = _cancelFn;
    const Args cancelArgs = _cancelArgs;
    if (cancelFn) cancelFn(cancelArgs);
    core::QorEvent answered(core::QorEvent::ALERT_CANCEL);
    dispatchEvent(answered);
    close();
}

void JinggaoWindow::destory() {
    _okFn = nullptr;
    _okArgs.clear();
    _cancelFn = nullptr;
    _cancelArgs.clear();
    // The button listeners come off while the buttons still stand; the null test lets a repeated
    // call pass over this step.
    if (_proxy) {
        _proxy->clear();
        _proxy.reset();
    }
    if (_btn_queding) _btn_queding->destory();
    if (_btn_quxiao) _btn_quxiao->destory();
    if (_fnt_desc) _fnt_desc->destory();
    for (const Recorded& listener : _outside)
        rt::EventDispatcher::removeEventListener(listener.type, listener.key, listener.useCapture);
    _outside.clear();
    // An older alert going leaves a newer one current.
    if (WindowManager::currentAlert == this) WindowManager::currentAlert = nullptr;
    _WindowBase::destory();
}

}  // namespace ui
