// The first-time tutorial's work per event at the steps whose targets lie in
// the line-up window, with that window open over the heroine scene and a
// roster of 300 cards: one half-second tick (the step's lookup through the
// window and its mediator, the target's stage bounds, both clips aimed) and
// the click filter's decision for one pointer event swept across the
// target's row. Against the 33 ms that one frame has at 30 fps ("frame_pct"
// is the share of that frame, in percent). The argument is the step: 1014
// points at the empty second slot, 1016 at the window's confirm button.
#include <benchmark/benchmark.h>

#include "support/Heroines.h"
#include "support/ViewStack.h"

#include <memory>

#include "global/GlobalRef.h"
#include "global/PlayerGuideManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "runtime/DisplayObject.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "tutorial/TutorialFlow.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/MDI_Buzhen.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Table = xmldata::test::FixtureTable;
using Scenes = ui::WindowManager_New;
using benchsupport::frameShare;

// The heroine scene on its line-up tab, the line-up window over it with card
// 1000 in the first slot, and the guide running at the step.
struct LineUp : benchsupport::ViewStack {
    explicit LineUp(int step) {
        xmldata::XMLDataManager::parseXml(
            Table({{{"id", "0"}, {"target", ""}, {"desc", "跳过"}},
                   {{"id", "1013"}, {"target", "btn_buzhen"}, {"desc", "点击布阵"}},
                   {{"id", "1014"}, {"target", "buzhenItem2"}, {"desc", "点击空的阵位"}},
                   {{"id", "1015"}, {"target", "btn_choose"}, {"desc", "让新美人出阵"}},
                   {{"id", "1016"}, {"target", "btn_queding"}, {"desc", "确定布阵"}},
                   {{"id", "1041"}, {"target", "btn_queding"}, {"desc", "完成"}}}),
            "xinshouyindao");
        benchsupport::heroineTables();
        benchsupport::enterWithCards(20, 300, benchsupport::lineUpOf(1000, 1));
        lightmvc::Context::getInsance().mediatorMap().map<view::BuzhenWindow, view::MDI_Buzhen>();
        global::GlobalRef::setStage(runtime.stage());
        start();
        Scenes::addNewWidowPool<view::Wnd_MeirenScene>(Scenes::MeirenSceneWindow);
        Scenes::getInstance().openWindow(Scenes::MeirenSceneWindow);
        runtime.runFrames(2);
        ui::WindowManager::getWindowByClass<view::BuzhenWindow>()->open();
        runtime.runFrames(30);
        global::PlayerGuideManager::getInstance().setCurrentStep(step);
        tutorial::TutorialFlow::getInstance().start();
    }
    // What keeps the stack from being the one measured, or null.
    static const char* fault() {
        if (!Scenes::getInstance().getWindowLabel(Scenes::MeirenSceneWindow))
            return "the heroine scene is not open";
        if (!ui::WindowManager::getCurrentOpenedWindowByClass<view::BuzhenWindow>())
            return "the line-up window is not open";
        if (!tutorial::TutorialFlow::getInstance().currentObj())
            return "the step found no target in the line-up window";
        return nullptr;
    }
    ~LineUp() {
        tutorial::TutorialFlow::reset();
        global::PlayerGuideManager::reset();
        global::GlobalRef::reset();
    }
};

void BM_TutorialTickOverTheLineUp(benchmark::State& state) {
    LineUp stack(static_cast<int>(state.range(0)));
    tutorial::TutorialFlow& flow = tutorial::TutorialFlow::getInstance();
    for (auto _ : state) flow.tick();
    if (const char* fault = LineUp::fault()) state.SkipWithError(fault);
    frameShare(state);
}
BENCHMARK(BM_TutorialTickOverTheLineUp)->Arg(1014)->Arg(1016)->Unit(benchmark::kMicrosecond);

void BM_TutorialFilterDecisionOverTheLineUp(benchmark::State& state) {
    LineUp stack(static_cast<int>(state.range(0)));
    tutorial::TutorialFlow& flow = tutorial::TutorialFlow::getInstance();
    if (const char* fault = LineUp::fault()) {
        state.SkipWithError(fault);
        return;
    }
    // Across the target's row: presses beside it and on it.
    const rt::Rectangle target = flow.currentObj()->getBounds(global::GlobalRef::stage());
    const double y = target.y + target.height / 2;
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(flow.passes(x, y));
        x = x < 640 ? x + 7 : 0;
    }
    frameShare(state);
}
BENCHMARK(BM_TutorialFilterDecisionOverTheLineUp)->Arg(1014)->Arg(1016)->Unit(benchmark::kMicrosecond);

}  // namespace
