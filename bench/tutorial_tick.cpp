// The first-time tutorial's work per event: one half-second tick (the step's
// lookup through the main shell, the target's stage bounds, both clips
// aimed) and the click filter's decision for one pointer event, on the
// display stack with the guide running at its first step. Against the
// 33 ms of a frame at 30 frames a second.
#include <benchmark/benchmark.h>

#include <memory>

#include "global/GlobalRef.h"
#include "global/PlayerGuideManager.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "tutorial/TutorialFlow.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Table = xmldata::test::FixtureTable;

struct Stack {
    Stack() : runtime(rt::RuntimeOptions{640, 960}) {
        xmldata::XMLDataManager::parseXml(
            Table({{{"id", "0"}, {"target", ""}, {"desc", "跳过"}},
                   {{"id", "1001"}, {"target", "btn_qiyu"}, {"desc", "点击奇遇"}},
                   {{"id", "1041"}, {"target", "btn_queding"}, {"desc", "完成"}}}),
            "xinshouyindao");
        global::GlobalRef::setStage(runtime.stage());
        ui::initDisplayStack(runtime.stage());
        runtime.runFrames(2);
        global::PlayerGuideManager::getInstance().setCurrentStep(1001);
        tutorial::TutorialFlow::getInstance().start();
    }
    ~Stack() {
        tutorial::TutorialFlow::reset();
        global::PlayerGuideManager::reset();
        ui::LayerController::instance().clear();
        ui::LayerController::reset();
        xmldata::XMLDataManager::reset();
        global::GlobalRef::reset();
    }
    rt::Runtime runtime;
};

void BM_TutorialTick(benchmark::State& state) {
    Stack stack;
    tutorial::TutorialFlow& flow = tutorial::TutorialFlow::getInstance();
    for (auto _ : state) flow.tick();
    if (!flow.currentObj()) state.SkipWithError("the first step found no target");
}
BENCHMARK(BM_TutorialTick)->Unit(benchmark::kMicrosecond);

void BM_TutorialFilterDecision(benchmark::State& state) {
    Stack stack;
    tutorial::TutorialFlow& flow = tutorial::TutorialFlow::getInstance();
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(flow.passes(x, 900));
        x = x < 640 ? x + 7 : 0;
    }
}
BENCHMARK(BM_TutorialFilterDecision)->Unit(benchmark::kMicrosecond);

}  // namespace
