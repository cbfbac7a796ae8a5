/*
 * Supplies the window benchmarks with a display stack and a frame-share counter; teardown empties
 * the shared singletons before resetting them.
 */
#include "support/ViewStack.h"

#include <benchmark/benchmark.h>

#include <memory>

#include "gamevo/GameVOManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "xmldata/XMLDataManager.h"

namespace benchsupport {

void frameShare(benchmark::State& state) {
    // The inverted rate is seconds / (iterations / 3000), or 3000 times the seconds per iteration:
    // 1 ms shows as 3, and a full thirtieth of a second as 100.
    state.counters["frame_pct"] = benchmark::Counter(
        1.0 / 3000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

ViewStack::ViewStack() : runtime(rt::RuntimeOptions{640, 960}) {}

ViewStack::~ViewStack() {
    // Windows close first, while their layers and managers still exist; `runtime`, a member,
    // outlives this whole body.
    ui::WindowManager::closeAllWindow();
    ui::WindowManager_New::getInstance().clear();
    ui::LayerController::instance().clear();
    ui::LayerController::reset();
    net::Communication::reset();
    lightmvc::Context::reset();
    gamevo::GameVOManager::getInstance().reset();
    net::S2CHanlder::resetInstance();
    xmldata::XMLDataManager::reset();
    global::UrlConfig::reset();
}

void ViewStack::start() {
    ui::initDisplayStack(runtime.stage());
    runtime.attachRenderer(std::make_shared<rt::Renderer>(640, 960));
    runtime.runFrames(2);
}

}  // namespace benchsupport
