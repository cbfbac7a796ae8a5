// The heroine screens' busiest frames, each against the 33 ms of a frame at
// 30 per second: the view tab with 300 cards (build and first frame, then one
// frame of a drag), and the line-up window with 15 filled slots (open, the
// totals of 15 stat formulas, first frame). Rendered at 640x960.
#include <benchmark/benchmark.h>

#include "support/Heroines.h"
#include "support/ViewStack.h"

#include <string>
#include <vector>

#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/ScrollController.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/MDI_Buzhen.h"
#include "view/meiren/Panel_Chakan_MeirenScene.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Table = xmldata::test::FixtureTable;

// The constants and bonds the heroine screens read beside the shared player's tables.
void tables() {
    benchsupport::heroineTables({{"hecheng_exp_percent", "0.35"},
                                 {"skill_exp_percent", "0.5"},
                                 {"xilian_beishu", "3"},
                                 {"xilianshi_id", "1004"},
                                 {"jinghuadan_id", "1005"}});
    xmldata::XMLDataManager::parseXml(
        Table({{{"id", "101"}, {"name", "姐妹"}, {"kapai_id", "[101,102]"}},
               {{"id", "102"}, {"name", "知音"}, {"kapai_id", "[103,104,105]"}}}),
        "jiban");
}

// 300 cards, the first 15 deployed in slots 1 to 15.
struct Heroines : benchsupport::ViewStack {
    Heroines() {
        tables();
        benchsupport::enterWithCards(20, 300, benchsupport::lineUpOf(1000, 15));
        lightmvc::Context::getInsance().mediatorMap().map<view::BuzhenWindow, view::MDI_Buzhen>();
        start();
    }
};

void BM_ViewTab300CardsBuildAndFirstFrame(benchmark::State& state) {
    Heroines h;
    for (auto _ : state) {
        auto panel = ui::newView<view::Panel_Chakan_MeirenScene>();
        h.runtime.stage().addChild(panel->panelContainer());
        h.runtime.runFrames(1);
        state.PauseTiming();
        if (panel->list()->getItemLength() != 300)
            state.SkipWithError("the view tab does not list 300 cards");
        h.runtime.stage().removeChild(*panel->panelContainer());
        panel->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ViewTab300CardsBuildAndFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ViewTab300CardsDragFrame(benchmark::State& state) {
    Heroines h;
    auto panel = ui::newView<view::Panel_Chakan_MeirenScene>();
    h.runtime.stage().addChild(panel->panelContainer());
    h.runtime.runFrames(1);
    double y = 500;
    h.runtime.pointerDown(320, y);
    h.runtime.runFrames(1);
    for (auto _ : state) {
        // Down the list and back, one row's height a frame.
        y += (static_cast<int>(y) / 120) % 2 ? -120 : 120;
        if (y < 300 || y > 700) y = 500;
        h.runtime.pointerMove(320, y);
        h.runtime.runFrames(1);
    }
    h.runtime.pointerUp(320, y);
    panel->clear();
}
BENCHMARK(BM_ViewTab300CardsDragFrame)->Unit(benchmark::kMillisecond);

void BM_LineUpWindow15SlotsOpenTotalsFirstFrame(benchmark::State& state) {
    Heroines h;
    for (auto _ : state) {
        auto window = ui::WindowManager::getWindowByClass<view::BuzhenWindow>();
        window->open();
        h.runtime.runFrames(1);
        state.PauseTiming();
        if (window->_fnt_chuzhen->text() != "15/15") state.SkipWithError("the window does not show 15 cards");
        window->close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LineUpWindow15SlotsOpenTotalsFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
