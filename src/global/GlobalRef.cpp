/*
 * Binds the static application state to a stage held only weakly, and relays the stage's activate
 * and deactivate events as signals. The frame rate is kept here too, so one set before the stage
 * exists is applied by setStage().
 */
#include "global/GlobalRef.h"

#include "runtime/ListenerKey.h"

namespace global {

namespace {
// One identity per hook, so that setting the stage again adds nothing.
const int hookOwner = 0;
const rt::ListenerKey activateKey(&hookOwner, 1);
const rt::ListenerKey deactivateKey(&hookOwner, 2);
}  // namespace

rt::Stage* GlobalRef::stage() {
    // The temporary owner ends with this statement, so the pointer does not keep the stage alive.
    return stage_.lock().get();
}

void GlobalRef::setStage(rt::Stage& stage) {
    stage_ = std::static_pointer_cast<rt::Stage>(stage.shared_from_this());
    activateState = true;
    stage.addEventListener(rt::Event::DEACTIVATE, deactivateKey, &GlobalRef::onDeactivate);
    stage.addEventListener(rt::Event::ACTIVATE, activateKey, &GlobalRef::onActivate);
    stage.setFrameRate(_frameRate);
}

void GlobalRef::setFrameRate(int rate) {
    _frameRate = rate;
    if (rt::Stage* s = stage()) s->setFrameRate(rate);
}

void GlobalRef::onDeactivate(rt::Event&) {
    // The flag changes before the signal fires, so listeners already read the new state.
    activateState = false;
    APP_Deactivate_SN.dispatch();
}

void GlobalRef::onActivate(rt::Event&) {
    activateState = true;
    App_Activate_SN.dispatch();
}

void GlobalRef::reset() {
    // The hooks must go while the weak reference still leads to the stage.
    if (rt::Stage* s = stage()) {
        s->removeEventListener(rt::Event::DEACTIVATE, deactivateKey);
        s->removeEventListener(rt::Event::ACTIVATE, activateKey);
    }
    stage_.reset();
    root.reset();
    topLayer.reset();
    width = 640;
    height = 960;
    scale = 1;
    stageWidth = stageHeight = 0;
    activateState = true;
    _frameRate = 30;
    App_Activate_SN.removeAll();
    APP_Deactivate_SN.removeAll();
}

}  // namespace global
