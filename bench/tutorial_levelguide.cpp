// The level guide's half-second tick at two steps of the bond guide, over a
// roster of 300 cards, each against the 33 ms that one frame has at 30 fps
// ("frame_pct" is the share of that frame, in percent): at the choice step,
// the chooser of a line-up slot open with the row of the first bond card
// still missing from the line-up looked up; at the line-up head step, the
// heroine scene's line-up tab with 15 cards deployed, the first head of a
// bond card (the last one the strip shows) looked up. Both clips are aimed
// each tick.
#include <benchmark/benchmark.h>

#include "support/Heroines.h"
#include "support/ViewStack.h"

#include <string>

#include "global/GlobalRef.h"
#include "global/LevelGuideManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "tutorial/LevelGuideFlow.h"
#include "ui/WindowManager_New.h"
#include "view/common/LevelGuideSource.h"
#include "view/meiren/ChooseChuzhenWindow.h"
#include "view/meiren/ChuzhenChoice.h"
#include "view/meiren/MDI_ChooseChuzhen.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Table = xmldata::test::FixtureTable;
using Scenes = ui::WindowManager_New;
using benchsupport::frameShare;

// The bond guide's tables (bond 2: kinds 101, 120 and 119) and the roster,
// the guide's source and flow installed; `show` opens what the step points into.
struct Guide : benchsupport::ViewStack {
    Guide(int step, const std::string& lineUp, void (*show)()) {
        xmldata::XMLDataManager::parseXml(
            Table({{{"id", "2"}, {"name", "三国佳人"}, {"kapai_id", "[101,120,119]"}}}), "jiban");
        xmldata::XMLDataManager::parseXml(Table({{{"id", "0"}, {"target", ""}, {"desc", "跳过"}}}),
                                          "xinshouyindao");
        xmldata::XMLDataManager::parseXml(
            Table({{{"id", "15203"}, {"target", "btn_choose"}, {"desc", "出阵"}},
                   {{"id", "15301"}, {"target", "chuzhenMc"}, {"desc", "点击羁绊美人"}}}),
            "xinshouyindao_lv");
        benchsupport::heroineTables({{"jiban_yindao_id", "2"}});
        benchsupport::enterWithCards(15, 300, lineUp);
        lightmvc::Context::getInsance()
            .mediatorMap()
            .map<view::ChooseChuzhenWindow, view::MDI_ChooseChuzhen>();
        global::GlobalRef::setStage(runtime.stage());
        start();
        view::installLevelGuideSource();
        tutorial::LevelGuideFlow::install();
        // The guide runs before the step's screen opens, as it does in play
        // (the chooser sorts the guided bond's cards first while it runs).
        global::LevelGuideManager::setCurrentStep(step);
        global::LevelGuideManager::setGuiding(true);
        show();
        runtime.runFrames(30);
    }
    ~Guide() {
        tutorial::LevelGuideFlow::reset();
        global::LevelGuideManager::installStarter(nullptr);
        global::LevelGuideManager::installStopper(nullptr);
        global::LevelGuideManager::installSource({});
        global::LevelGuideManager::reset();
        global::GlobalRef::reset();
    }
    // Times the tick; fails the benchmark when the step finds no target.
    static void tick(benchmark::State& state, const char* fault) {
        tutorial::LevelGuideFlow& flow = tutorial::LevelGuideFlow::getInstance();
        flow.start();
        for (auto _ : state) flow.tick();
        if (!flow.currentObj()) state.SkipWithError(fault);
        frameShare(state);
    }
};

void BM_LevelGuideTickAtTheBondChoice(benchmark::State& state) {
    // Only the bond's first card (1000, kind 101) is deployed; the chooser
    // lists the bond's cards first, so the row of kind 120 is on screen.
    Guide guide(15203, benchsupport::lineUpOf(1000, 1), [] {
        view::ChooseChuzhenWindow::openFor(view::ChuzhenChoiceParams{2, {}});
    });
    Guide::tick(state, "the chooser showed no row of the missing bond card");
}
BENCHMARK(BM_LevelGuideTickAtTheBondChoice)->Unit(benchmark::kMicrosecond);

void BM_LevelGuideTickAtTheLineUpHead(benchmark::State& state) {
    // Cards 1012 to 1026 in slots 1 to 15: the first bond card (1018, kind
    // 119) stands seventh, the last head the strip shows.
    Guide guide(15301, benchsupport::lineUpOf(1012, 15), [] {
        Scenes::addNewWidowPool<view::Wnd_MeirenScene>(Scenes::MeirenSceneWindow);
        Scenes::getInstance().openWindow(Scenes::MeirenSceneWindow, view::Wnd_MeirenScene::ChuzhenLabel);
    });
    Guide::tick(state, "the line-up tab showed no head of a bond card");
}
BENCHMARK(BM_LevelGuideTickAtTheLineUpHead)->Unit(benchmark::kMicrosecond);

}  // namespace
