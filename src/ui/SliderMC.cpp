#include "ui/SliderMC.h"

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "global/GlobalRef.h"
#include "global/PlayerGuideManager.h"
#include "runtime/DisplayObject.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/Tween.h"
#include "ui/Button.h"
#include "util/ListenerAddProxy.h"

namespace ui {

SliderMC::SliderMC(std::shared_ptr<rt::DisplayObject> drawer, std::shared_ptr<rt::DisplayObject> handle,
                   double hiddenX, double shownX, double duration, Check check)
    : drawer_(std::move(drawer)),
      handle_(std::move(handle)),
      hiddenX_(hiddenX),
      shownX_(shownX),
      duration_(duration),
      check_(std::move(check)),
      proxy_(std::make_unique<util::ListenerAddProxy>()) {
    drawer_->setX(hiddenX_);
    if (rt::Stage* stage = global::GlobalRef::stage())
        proxy_->addListener(*stage, core::QORTouchEvent::TOUCH_END, this, &SliderMC::onStageUp);
    proxy_->addListener(*handle_, core::QORTouchEvent::TOUCH_TAP, this, &SliderMC::onHandleTap);
}

SliderMC::~SliderMC() {
    detroy();
}

void SliderMC::installFadeButtonClick() {
    global::PlayerGuideManager::installClickDispatcher([](const std::string& name) {
        if (rt::Stage* stage = global::GlobalRef::stage()) {
            core::QorEvent click(core::QorEvent::BUTTON_CLICK, name, true, true);
            stage->dispatchEvent(click);
        }
    });
}

// The release of a tap reaches the stage before the tap itself; the close it
// starts has not moved the drawer yet when the tap decides, and the tap's own
// slide replaces it.
void SliderMC::onHandleTap(rt::MouseEvent&) {
    if (!drawer_) return;
    const auto hold = weak_from_this().lock();
    if (check_) {
        const Check check = check_;
        if (!check() || !drawer_) return;
    }
    // The name of the handle's clip: a button's art clip, else the handle itself.
    const auto* button = dynamic_cast<const Button*>(handle_.get());
    const std::string name = button && button->view() ? button->view()->name() : handle_->name();
    global::PlayerGuideManager::getInstance().createFadeButtonClick(name);
    if (!drawer_) return;  // the tutorial's step closed the owner
    if (drawer_->x() != shownX_)
        open();
    else
        close();
}

void SliderMC::onStageUp(rt::MouseEvent& e) {
    if (!drawer_ || e.target() == drawer_.get()) return;
    close();
}

void SliderMC::close() {
    if (drawer_->x() >= shownX_) slideTo(hiddenX_);
}

void SliderMC::open() {
    if (drawer_->x() <= hiddenX_) slideTo(shownX_);
}

void SliderMC::slideTo(double x) {
    rt::Tween::killTweensOf(drawer_.get());
    rt::Tween::to(drawer_, duration_, {{"x", x}});
}

void SliderMC::detroy() {
    if (drawer_) rt::Tween::killTweensOf(drawer_.get());
    if (proxy_) {
        proxy_->clear();
        proxy_.reset();
    }
    drawer_.reset();
    handle_.reset();
    check_ = nullptr;
}

}  // namespace ui
