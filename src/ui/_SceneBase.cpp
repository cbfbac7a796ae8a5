#include "ui/_SceneBase.h"

#include "lightmvc/ViewAssemble.h"
#include "runtime/Event.h"

namespace ui {

_SceneBase::_SceneBase() {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &_SceneBase::firstArrival);
}

_SceneBase::~_SceneBase() = default;

void _SceneBase::firstArrival(rt::Event&) {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &_SceneBase::firstArrival);
    if (bindFlag) return;
    bindFlag = true;
    lightmvc::ViewAssemble::bindMediator(*this);
}

void _SceneBase::destory() {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &_SceneBase::firstArrival);
    lightmvc::ViewAssemble::unBindMediator(*this);
    removeRecordedListeners();
    _McBase::destory();
}

}  // namespace ui
