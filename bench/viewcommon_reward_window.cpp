// Opening the common reward window with 50 rewards over the layer stack:
// build the window, bind its mediator (which fills the horizontal list),
// run the first frame (update and render at 640x960), then close it. The
// frame of the layer stack alone is measured beside it.
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <memory>

#include "lightmvc/Context.h"
#include "models/RewardRow.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/MDI_CommonReward.h"
#include "view/common/Registration.h"

namespace {

struct Stack : benchsupport::ViewStack {
    Stack() {
        view::mapCommonMediators(lightmvc::Context::getInsance().mediatorMap());
        start();
    }
};

// 50 amounts of the five kinds that need no data table.
models::RewardRows fiftyRewards() {
    const char* kinds[] = {"money", "cash", "tili", "yongqi", "shengwang"};
    models::RewardRows rows;
    for (int i = 0; i < 50; ++i) rows.push_back({kinds[i % 5], 0, 100 + i});
    return rows;
}

void BM_RewardWindowOpenFirstFrame(benchmark::State& state) {
    Stack stack;
    const models::RewardRows rows = fiftyRewards();
    for (auto _ : state) {
        auto window =
            ui::WindowManager::getWindowByClass<view::CommonRewardWindow>(ui::WindowParams::whole(rows));
        window->open();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        if (!lightmvc::Context::getInjectInstance<view::MDI_CommonReward>()) {
            state.SkipWithError("the reward window's mediator did not bind");
            return;
        }
        window->close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RewardWindowOpenFirstFrame)->Unit(benchmark::kMillisecond);

void BM_StackFrameAlone(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) stack.runtime.runFrames(1);
}
BENCHMARK(BM_StackFrameAlone)->Unit(benchmark::kMillisecond);

}  // namespace
