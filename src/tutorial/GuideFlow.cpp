/*
 * Runs a guide on top of the steps a derived class supplies. Each timer tick asks point() to find
 * the step's target, and pointTo aims the clips and stores the target that the pointer filter
 * tests against. Presses outside it are stopped in the capture phase, and a tap there opens the
 * skip warning, during which ticks do nothing and the window and UI layers take no mouse input.
 * Button clicks that do reach the stage go to advanceOn. timer_ doubles as the running flag, so
 * start and stop can each be called twice without effect.
 */
#include "tutorial/GuideFlow.h"

#include <any>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "global/GlobalRef.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/Timer.h"
#include "tutorial/GuideMc.h"
#include "tutorial/JiantouMc.h"
#include "ui/Button.h"
#include "ui/LayerController.h"
#include "ui/TopTip.h"
#include "ui/UiLayer.h"
#include "ui/WindowLayer.h"
#include "ui/WindowManager.h"
#include "ui/_LayerBase.h"
#include "view/dongfu/ShengjiWindow.h"
#include "view/meiren/HuodeKapaiWindow.h"
#include "view/qiyu/ShengliWindow.h"
#include "view/qiyu/ShibaiWindow.h"

namespace tutorial {

namespace {

// Registration and removal both walk this table, so the two stay matched.
const std::string* const kPointerTypes[] = {&core::QORTouchEvent::TOUCH_BEGIN,
                                            &core::QORTouchEvent::TOUCH_END, &core::QORTouchEvent::TOUCH_TAP};

// Whether the clicked object lies in a part of the dialogue with the name
// (its button, over the art clip the pointer hits).
bool insideNamed(const rt::DisplayObject* object, const rt::DisplayObject* dialogue,
                 const std::string& name) {
    // The walk begins at the parent, so the clicked object's own name is not compared, and it ends
    // below the dialogue. A null object, or one with no such ancestor, gives false.
    for (const rt::DisplayObject* at = object ? object->parent() : nullptr; at && at != dialogue;
         at = at->parent())
        if (at->name() == name) return true;
    return false;
}

void detach(const std::shared_ptr<rt::DisplayObject>& object) {
    if (object && object->parent()) object->parent()->removeChild(*object);
}

}  // namespace

const rt::DisplayObject* guideSpace() {
    if (const auto& layer = ui::LayerController::instance().guideLayer()) return layer.get();
    return global::GlobalRef::stage();
}

GuideFlow::GuideFlow() = default;

GuideFlow::~GuideFlow() {
    // stop() is not used here: it calls warningFlag(), which is pure virtual in this class, and
    // the derived part is already gone. The clips are therefore not taken off the layer by the
    // destructor; that takes a stop() beforehand.
    removeListeners();
    if (timer_) timer_->stop();
}

void GuideFlow::start() {
    if (running()) return;
    timer_ = std::make_shared<rt::Timer>(TickMs);
    if (!_guideMc) _guideMc = std::make_shared<GuideMc>();
    if (!_arrow) _arrow = std::make_shared<JiantouMc>();
    if (const auto& layer = ui::LayerController::instance().guideLayer()) {
        layer->addChild(_guideMc);
        layer->addChild(_arrow);
    }
    timer_->addEventListener(rt::Timer::TIMER, this, &GuideFlow::onTimer);
    if (rt::Stage* stage = global::GlobalRef::stage()) {
        // Remembered so that removal goes to the stage the listeners were put on, even if the
        // global one has changed by then.
        listenedStage_ = stage;
        stage->addEventListener(
            core::QorEvent::BUTTON_CLICK, clickKey_, [this](rt::Event& e) { onButtonClick(e); }, false);
        for (const std::string* type : kPointerTypes)
            stage->addEventListener(
                *type, pointerKey_, [this](rt::Event& e) { onPointer(e); }, true);
    }
    timer_->start();
    showStep();
    // showStep stops the guide when the step has no row, which resets timer_; the check avoids
    // pointing after that.
    if (running()) tick();
}

void GuideFlow::stop() {
    // An open warning has switched the mouse off for the window and UI layers, so it must be
    // undone here or they would stay deaf after the guide. Unlike stopWarning, this shows no step
    // again.
    if (warningFlag()) {
        warningFlag() = false;
        if (_guideMc) {
            _guideMc->btn_jixu()->setVisible(false);
            _guideMc->btn_queding()->setVisible(false);
        }
        setShellHearing(true);
    }
    if (timer_) {
        timer_->stop();
        timer_->removeEventListener(rt::Timer::TIMER, this, &GuideFlow::onTimer);
        timer_.reset();
    }
    removeListeners();
    // Kept alive to the end of this call: the stop may come from a click on
    // the dialogue's own button.
    const auto dialogue = std::move(_guideMc);
    // Moving the clips out leaves both members null, so pointTo, showWarning and hideClips do
    // nothing until start builds new ones.
    const auto arrow = std::move(_arrow);
    for (const std::shared_ptr<ui::_McBase>& clip :
         {std::static_pointer_cast<ui::_McBase>(dialogue), std::static_pointer_cast<ui::_McBase>(arrow)}) {
        if (!clip) continue;
        detach(clip);
        clip->destory();
    }
}

void GuideFlow::removeListeners() {
    if (!listenedStage_) return;
    // The stage may have gone with the runtime (a test's end).
    if (global::GlobalRef::stage() == listenedStage_) {
        listenedStage_->removeEventListener(core::QorEvent::BUTTON_CLICK, clickKey_, false);
        for (const std::string* type : kPointerTypes)
            listenedStage_->removeEventListener(*type, pointerKey_, true);
    }
    listenedStage_ = nullptr;
}

void GuideFlow::onTimer(rt::Event&) {
    tick();
}

void GuideFlow::tick() {
    // During the warning the arrow points at the dialogue's btn_jixu; a tick would pull it back to
    // the step's target.
    if (!running() || warningFlag()) return;
    point();
}

void GuideFlow::pointTo(const std::shared_ptr<rt::DisplayObject>& target) {
    // A null target changes nothing: the clips keep their aim and the filter its previous target.
    if (!target || !_arrow || !_guideMc) return;
    _arrow->setVisible(true);
    _guideMc->setVisible(true);
    const rt::DisplayObject* space = guideSpace();
    _arrow->pointTo(*target, space, currentStep());
    _guideMc->pointTo(*target, space, currentStep());
    currentObj_ = target;
}

void GuideFlow::pointAtOwnOk() {
    if (!_arrow || !_guideMc) return;
    _guideMc->setVisible(true);
    _guideMc->setSceneVisible(true);
    _guideMc->setY(0);
    _guideMc->btn_queding()->setVisible(true);
    _arrow->setVisible(true);
    const std::shared_ptr<rt::DisplayObject> ok = _guideMc->btn_queding()->view();
    _arrow->pointTo(*ok, guideSpace());
    // Making the button the current target lets presses on it through the filter.
    currentObj_ = ok;
}

void GuideFlow::hideClips() {
    // The filter does not look at visibility: with the clips hidden, presses outside the current
    // target are still stopped.
    if (_arrow) _arrow->setVisible(false);
    if (_guideMc) _guideMc->setVisible(false);
}

void GuideFlow::showWarning() {
    if (!_arrow || !_guideMc) return;
    _arrow->setVisible(true);
    _guideMc->setVisible(true);
    // From here passes() refuses presses even on the target. currentObj_ is left alone, so the
    // step goes on with the same target once the warning closes.
    warningFlag() = true;
    _guideMc->setSceneVisible(true);
    _guideMc->setY(0);
    _guideMc->setDesc(warningText());
    _guideMc->btn_jixu()->setVisible(true);
    _guideMc->btn_queding()->setVisible(true);
    _arrow->pointTo(*_guideMc->btn_jixu()->view(), guideSpace());
    setShellHearing(false);
}

void GuideFlow::stopWarning() {
    warningFlag() = false;
    if (_guideMc) {
        _guideMc->btn_jixu()->setVisible(false);
        _guideMc->btn_queding()->setVisible(false);
    }
    setShellHearing(true);
    // Puts the step's text back over the warning's; the arrow returns to the target with the next
    // tick.
    showStep();
}

void GuideFlow::setShellHearing(bool hearing) {
    const ui::LayerController& layers = ui::LayerController::instance();
    for (rt::DisplayObjectContainer* layer :
         {static_cast<rt::DisplayObjectContainer*>(layers.windowLayer().get()),
          static_cast<rt::DisplayObjectContainer*>(layers.uiLayer().get())}) {
        if (!layer) continue;
        // Both switches are needed: one covers the layer itself, the other everything inside it.
        layer->setMouseEnabled(hearing);
        layer->setMouseChildren(hearing);
    }
}

bool GuideFlow::resultWindowOpen() const {
    return ui::WindowManager::getCurrentOpenedWindowByClass<view::ShengliWindow>() ||
           ui::WindowManager::getCurrentOpenedWindowByClass<view::ShibaiWindow>() ||
           ui::WindowManager::getCurrentOpenedWindowByClass<view::HuodeKapaiWindow>() ||
           ui::WindowManager::getCurrentOpenedWindowByClass<view::ShengjiWindow>();
}

bool GuideFlow::passes(double stageX, double stageY) const {
    // The order matters: an open result window or a missing target lets a press through even while
    // the warning shows.
    if (resultWindowOpen()) return true;
    if (!currentObj_) return true;
    // Measured anew for each event, so a moving target is followed. The right and bottom edges are
    // outside: a target at x 100 with width 50 takes 100 up to, but not including, 150.
    const rt::Rectangle r = currentObj_->getBounds(global::GlobalRef::stage());
    const bool inside = stageX >= r.x && stageX < r.x + r.width && stageY >= r.y && stageY < r.y + r.height;
    return inside && !warningFlag();
}

void GuideFlow::onPointer(rt::Event& e) {
    filter(e);
    if (e.type() == core::QORTouchEvent::TOUCH_TAP) clickReached();
}

void GuideFlow::filter(rt::Event& e) {
    auto* pointer = e.as<rt::MouseEvent>();
    if (!pointer || passes(pointer->stageX, pointer->stageY)) return;
    if (e.type() != core::QORTouchEvent::TOUCH_TAP) {
        // While the top tip shows, begin and end events pass anywhere; a tap outside the target is
        // still stopped below.
        if (ui::TopTip::getInstance().hasShow()) return;
        e.stopImmediatePropagation();
        return;
    }
    // The tap is stopped before it gets to the dialogue's buttons, so during the warning their
    // presses are recognised here by the clicked object's ancestors. A tap elsewhere then does
    // nothing.
    e.stopImmediatePropagation();
    const auto* clicked = dynamic_cast<const rt::DisplayObject*>(e.target());
    if (!warningFlag()) {
        showWarning();
    } else if (insideNamed(clicked, _guideMc.get(), "btn_jixu")) {
        stopWarning();
    } else if (insideNamed(clicked, _guideMc.get(), "btn_queding")) {
        skip();
    }
}

void GuideFlow::onButtonClick(rt::Event& e) {
    // The pointer form of any_cast gives null instead of throwing when the event carries no
    // string; such a click is stopped like one that advanceOn turns down.
    const std::string* name = std::any_cast<std::string>(&e.data);
    if (name && advanceOn(*name)) return;
    e.stopImmediatePropagation();
}

}  // namespace tutorial
