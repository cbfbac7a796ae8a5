/*
 * Ties a view's content and hooks to the stage events. arrive adds the content before
 * onAddToStage, so the hook finds it in place, and then starts listening for the removal that
 * leads to onRemoveFromStage. destory ends both.
 */
#include "ui/_McBase.h"

#include "runtime/Event.h"
#include "ui/CommonControlFun.h"

namespace ui {

_McBase::_McBase() {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &_McBase::arrive);
}

_McBase::~_McBase() = default;

void _McBase::arrive(rt::Event& event) {
    if (_scene) addChild(_scene);
    onAddToStage(&event);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &_McBase::leave);
}

void _McBase::leave(rt::Event& event) {
    onRemoveFromStage(&event);
}

void _McBase::onAddToStage(rt::Event*) {}

void _McBase::onRemoveFromStage(rt::Event*) {}

void _McBase::destory() {
    // Both listeners go first, so a view destroyed while on the stage gets no onRemoveFromStage
    // when it is taken off later.
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &_McBase::arrive);
    removeEventListener(rt::Event::REMOVED_FROM_STAGE, this, &_McBase::leave);
    removeChildren();
    if (_scene) CommonControlFun::clearMaterial(*_scene);
    _scene.reset();
}

}  // namespace ui
