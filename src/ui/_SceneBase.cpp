/*
 * Binds a scene's mediator on the first arrival and undoes it in destory, while the art still
 * exists.
 */
#include "ui/_SceneBase.h"

#include "lightmvc/ViewAssemble.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Event.h"
#include "runtime/MovieClip.h"

namespace ui {

_SceneBase::_SceneBase() {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &_SceneBase::firstArrival);
}

_SceneBase::~_SceneBase() = default;

void _SceneBase::firstArrival(rt::Event&) {
    // Later arrivals still run the base's hooks but do not bind again. A bindFlag already set from
    // outside also skips the binding.
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &_SceneBase::firstArrival);
    if (bindFlag) return;
    bindFlag = true;
    lightmvc::ViewAssemble::bindMediator(*this);
}

std::shared_ptr<rt::MovieClip> _SceneBase::showArt(const std::string& className) {
    auto art = rt::ClipLibrary::create(className);
    _scene = art;
    addChild(art);
    return art;
}

// The mediator is unbound before the base drops _scene, so its release can still reach the art.
void _SceneBase::destory() {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &_SceneBase::firstArrival);
    lightmvc::ViewAssemble::unBindMediator(*this);
    removeRecordedListeners();
    _McBase::destory();
}

}  // namespace ui
