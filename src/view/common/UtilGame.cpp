/*
 * Holds the shared operations that touch layers, tweens and the life of the application. The
 * flying icon runs as two chained animations on the float layer. Press effects share one
 * process-wide table and a single stage listener, which are added to and removed together. The
 * exit and clearing functions call GameClearHooks and the managers in a fixed order.
 */
#include <map>

#include "core/AnimateManager.h"
#include "core/AnimateOptions.h"
#include "core/Music.h"
#include "gamevo/GameVOManager.h"
#include "global/GlobalRef.h"
#include "global/Util.h"
#include "lightmvc/ModuleManager.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/DelayedCall.h"
#include "runtime/DeviceInfo.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/Tween.h"
#include "ui/IComponent.h"
#include "ui/LayerController.h"
#include "ui/TopTip.h"
#include "ui/WebPage.h"
#include "ui/_LayerBase.h"
#include "ui/_McBase.h"
#include "util/Density.h"
#include "view/common/GameClearHooks.h"
#include "view/common/GameRefreshControl.h"
#include "view/common/Util.h"

namespace view {

namespace {

// The exit notice on the game root while the application ends.
constexpr const char* kExitNotice = "window_dengchu_tishi";
constexpr double kPressSeconds = 0.3;
constexpr double kPressScale = 0.8;
constexpr int kFlyMs = 500;

// The object is held weakly, so an entry does not itself keep a removed button alive.
struct PressEffect {
    std::weak_ptr<rt::DisplayObject> object;
    std::shared_ptr<rt::Tween> tween;
};

// The map keys are addresses used only for lookup and never dereferenced. `playing` is the tween
// of the last press not yet released, and `releaseStage` remembers which stage carries the release
// listener.
struct PressEffects {
    std::map<const rt::DisplayObject*, PressEffect> byObject;
    std::shared_ptr<rt::Tween> playing;
    std::weak_ptr<rt::Stage> releaseStage;
};

PressEffects& pressEffects() {
    static PressEffects effects;
    return effects;
}

// Only the address of this constant matters, as an identity for the listener keys; the numbers 1
// and 2 keep press and release apart.
const char kOwner = 0;
rt::ListenerKey pressKey() {
    return rt::ListenerKey(&kOwner, 1);
}
rt::ListenerKey releaseKey() {
    return rt::ListenerKey(&kOwner, 2);
}

// Listens on the whole stage, so a finger that slid off the button still restores it. Forgetting
// the tween makes further releases do nothing until the next press.
void onRelease(rt::Event&) {
    PressEffects& effects = pressEffects();
    if (!effects.playing) return;
    effects.playing->reverse();
    effects.playing.reset();
}

// The destory of the views that have one.
void destroy(rt::DisplayObject& object) {
    // At most one branch runs, the first type that matches; an object of none of these types is
    // left as it is.
    if (auto* view = dynamic_cast<ui::_McBase*>(&object))
        view->destory();
    else if (auto* widget = dynamic_cast<ui::IComponent*>(&object))
        widget->destory();
    else if (auto* page = dynamic_cast<ui::WebPage*>(&object))
        page->destory();
}

void endApplication() {
    rt::DeviceInfo::instance().exit(0);
}

}  // namespace

void Util::showWebWait() {
    if (const auto& layer = ui::LayerController::instance().webWaiterLayer()) layer->showWait();
}

void Util::hideWebWait() {
    if (const auto& layer = ui::LayerController::instance().webWaiterLayer()) layer->hideWait();
}

void Util::fly(const std::shared_ptr<rt::DisplayObject>& object, const rt::Rectangle& from,
               const rt::Rectangle& to, std::function<void()> done) {
    const std::shared_ptr<ui::FloatLayer>& layer = ui::LayerController::instance().floatLayer();
    if (!object || !layer) return;
    layer->addChild(object);
    // Copies, because unzoom changes its argument and the caller's rectangles are const. Both must
    // be converted before they are compared with positions on the layer.
    rt::Rectangle start = from;
    util::Density::unzoom(start);
    rt::Rectangle end = to;
    util::Density::unzoom(end);
    reshapeAsRect(*object, start);
    // Half the object's own width is taken off so that the centres meet. A target at x 100 and 40
    // wide with an object 20 wide gives 100 + 20 - 10 = 110, so the object covers 110 to 130
    // around the centre 120.
    const double targetX = end.x + end.width / 2 - start.width / 2;
    const double targetY = end.y + end.height / 2 - start.height / 2;

    core::AnimateOptions move;
    move.to = core::PropertyValues{{"x", targetX}, {"y", targetY}};
    // The callbacks hold the object weakly and do not prolong its life. If it is gone when the
    // flight ends, there is no fade and `done` does not run; once the fade has finished, `done`
    // runs in either case.
    std::weak_ptr<rt::DisplayObject> weak = object;
    move.onComplete = [weak, done = std::move(done)](core::_AnimateBase&) mutable {
        const std::shared_ptr<rt::DisplayObject> flown = weak.lock();
        if (!flown) return;
        core::AnimateOptions fade;
        fade.to = core::PropertyValues{{"alpha", 0}};
        fade.onComplete = [weak, done = std::move(done)](core::_AnimateBase&) {
            if (const std::shared_ptr<rt::DisplayObject> gone = weak.lock())
                if (rt::DisplayObjectContainer* parent = gone->parent()) parent->removeChild(*gone);
            if (done) done();
        };
        core::AnimateManager::run(flown, kFlyMs, std::move(fade));
    };
    core::AnimateManager::run(object, kFlyMs, std::move(move));
}

void Util::setDiaplayButtonEffect(const std::shared_ptr<rt::DisplayObject>& object) {
    if (!object) return;
    // Removes an earlier effect first, so an object never has two tweens on its scale.
    killDiaplayButtonEffect(*object);
    PressEffects& effects = pressEffects();
    rt::TweenVars vars;
    // Starts paused: the same tween waits for a press, plays forward, and is reversed on release.
    vars.paused = true;
    auto tween =
        rt::Tween::to(object, kPressSeconds, {{"scaleX", kPressScale}, {"scaleY", kPressScale}}, vars);
    effects.byObject[object.get()] = PressEffect{object, tween};
    const rt::DisplayObject* key = object.get();
    // Captures the bare address, not the shared pointer, since a listener owning its own object
    // would keep it alive for good. The entry is looked up again at each press.
    object->addEventListener(rt::MouseEvent::MOUSE_DOWN, pressKey(), [key](rt::Event&) {
        PressEffects& all = pressEffects();
        const auto it = all.byObject.find(key);
        if (it == all.byObject.end()) return;
        it->second.tween->play();
        all.playing = it->second.tween;
    });
    if (rt::Stage* stage = global::GlobalRef::stage()) {
        stage->addEventListener(rt::MouseEvent::MOUSE_UP, releaseKey(), &onRelease);
        effects.releaseStage = std::static_pointer_cast<rt::Stage>(stage->shared_from_this());
    }
}

void Util::killDiaplayButtonEffect(rt::DisplayObject& object) {
    PressEffects& effects = pressEffects();
    const auto it = effects.byObject.find(&object);
    if (it == effects.byObject.end()) return;
    object.removeEventListener(rt::MouseEvent::MOUSE_DOWN, pressKey());
    // Otherwise the next release would reverse a tween that has been killed.
    if (effects.playing == it->second.tween) effects.playing.reset();
    it->second.tween->kill();
    effects.byObject.erase(it);
    // The stage listener serves every effect, so it goes only with the last one. It is taken off
    // the remembered stage, which need not be the current one.
    if (effects.byObject.empty())
        if (const auto stage = effects.releaseStage.lock()) {
            stage->removeEventListener(rt::MouseEvent::MOUSE_UP, releaseKey());
            effects.releaseStage.reset();
        }
}

bool Util::hasDiaplayButtonEffect(const rt::DisplayObject& object) {
    return pressEffects().byObject.count(&object) != 0;
}

void Util::exitGame(double delaySeconds) {
    // Refreshing is switched off before anything else, so the steps below run with the flag
    // already cleared.
    GameRefreshControl::setRefreshFlag(false);
    if (const auto& root = global::GlobalRef::root)
        if (auto notice = rt::ClipLibrary::tryCreate(kExitNotice)) root->addChild(notice);
    beforeExit();
    // With the default of 0.5 the notice has half a second on screen; the music stops at once and
    // does not wait for the delay.
    if (delaySeconds <= 0)
        endApplication();
    else
        rt::DelayedCall::create(delaySeconds, &endApplication);
    core::Music::stopForExitGame();
}

void Util::beforeExit() {
    try {
        GameClearHooks::beforeExit();
    } catch (const std::exception&) {
        // The channel's failure must not keep the application from ending.
    }
}

// The order matters: the dispatcher is reset first, then the views go, and only after them the
// module, the models and the value objects that views may read. Leaving battle comes last.
void Util::clearGame() {
    net::S2CHanlder::instance().reset();
    GameClearHooks::clearViews();
    GameClearHooks::clearBattleView();
    lightmvc::ModuleManager::getInstance().unLoadmodule("coremodule");
    GameClearHooks::clearModel();
    gamevo::GameVOManager::getInstance().reset();
    GameClearHooks::outOfBattle();
}

void Util::clearTopTip() {
    GameClearHooks::mainShellReinit();
    // The dialog goes through its hide, so that its callbacks and its shown
    // flag go with it: the tutorial lets presses through while it is shown.
    ui::TopTip::getInstance().hideExitTip();
    const std::shared_ptr<rt::DisplayObjectContainer>& layer = global::GlobalRef::topLayer;
    if (!layer) return;
    while (layer->numChildren() > 0) {
        // The shared pointer keeps the child valid through its own destroy, which may already take
        // it off the layer.
        std::shared_ptr<rt::DisplayObject> child = layer->getChildAt(0);
        try {
            destroy(*child);
        } catch (const std::exception&) {
            // Removed all the same below.
        }
        // Removes the child only if destroy has not. Either way it has left the layer, so index 0
        // is a new child on the next pass and the loop ends.
        if (child->parent() == layer.get()) layer->removeChild(*child);
    }
}

}  // namespace view
