/*
 * Measures how long the application was in the background and starts the game over when that was
 * too long. init hooks the stage, onDeactivate stamps the time, and onActivate compares it with
 * the present and may call refresh, which clears the game, reloads the core module and dispatches
 * the start event. All state is static, so one time stamp and one pair of stage hooks serve the
 * whole process.
 */
#include "view/common/GameRefreshControl.h"

#include <cmath>
#include <limits>
#include <memory>

#include "core/CoreEvent.h"
#include "global/GlobalRef.h"
#include "lightmvc/Context.h"
#include "lightmvc/ModuleManager.h"
#include "net/S2CHanlder.h"
#include "runtime/Event.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "view/common/RefreshView.h"
#include "view/common/Util.h"

namespace view {

// NaN marks that no time was taken yet. It has to be tested with isnan, because it compares
// unequal even to itself.
double GameRefreshControl::_close_time = std::numeric_limits<double>::quiet_NaN();

namespace {

// Only the address matters: it is the owner part of the listener keys, and the numbers 1, 2 and 3
// tell them apart. Removing a listener takes the same key it was added with.
const char kOwner = 0;
rt::ListenerKey activateKey() {
    return rt::ListenerKey(&kOwner, 1);
}
rt::ListenerKey deactivateKey() {
    return rt::ListenerKey(&kOwner, 2);
}
rt::ListenerKey initReplyKey() {
    return rt::ListenerKey(&kOwner, 3);
}

// Held weakly, so this record does not keep a stage alive; unhook passes over a stage that is
// already gone.
std::weak_ptr<rt::Stage>& hookedStage() {
    static std::weak_ptr<rt::Stage> stage;
    return stage;
}

void unhook() {
    if (const auto stage = hookedStage().lock()) {
        stage->removeEventListener(rt::Event::ACTIVATE, activateKey());
        stage->removeEventListener(rt::Event::DEACTIVATE, deactivateKey());
    }
    hookedStage().reset();
}

double now() {
    return static_cast<double>(rt::epochMillis());
}

}  // namespace

void GameRefreshControl::init() {
    rt::Stage* stage = global::GlobalRef::stage();
    if (!stage) return;
    // When the stage has changed, the old one loses its listeners before the new one is hooked.
    if (hookedStage().lock().get() != stage) unhook();
    stage->addEventListener(rt::Event::ACTIVATE, activateKey(), &GameRefreshControl::onActivate);
    stage->addEventListener(rt::Event::DEACTIVATE, deactivateKey(), &GameRefreshControl::onDeactivate);
    hookedStage() = std::static_pointer_cast<rt::Stage>(stage->shared_from_this());
}

void GameRefreshControl::setRefreshFlag(bool on) {
    _refreshFlag = on;
    if (on) _close_time = now();
}

void GameRefreshControl::onActivate(rt::Event&) {
    const double at = now();
    // An activation with no earlier stamp counts as zero time away, so it cannot cause a refresh.
    if (std::isnan(_close_time)) _close_time = at;
    // IntervalTime is in seconds and the stamps are in milliseconds: 200000 ms away does nothing,
    // 200001 ms refreshes.
    if (_refreshFlag && at - _close_time > IntervalTime * 1000.0) refresh();
}

void GameRefreshControl::onDeactivate(rt::Event&) {
    _close_time = now();
}

void GameRefreshControl::refresh() {
    if (!freshSwitch) return;
    Util::clearTopTip();
    auto view = std::make_shared<RefreshView>();
    if (const auto& top = global::GlobalRef::topLayer) top->addChild(view);
    Util::clearGame();
    lightmvc::ModuleManager::getInstance().loadmodule("coremodule");
    view->showWait();
    std::weak_ptr<RefreshView> weak = view;
    // Added before the start event goes out, so that even an immediate reply is caught. The weak
    // pointer lets the reply find the view gone without keeping it alive until then.
    net::S2CHanlder::instance().initCom_SN.addOnce(initReplyKey(), [weak] {
        if (const auto shown = weak.lock()) shown->setMeassageComplete();
    });
    core::CoreEvent start(core::CoreEvent::StartInitGame);
    lightmvc::Context::getInsance().coreDispatcher().dispatchEvent(start);
}

void GameRefreshControl::reset() {
    unhook();
    freshSwitch = true;
    _refreshFlag = true;
    _close_time = std::numeric_limits<double>::quiet_NaN();
}

}  // namespace view
