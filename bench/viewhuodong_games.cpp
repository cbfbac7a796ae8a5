// Two frames of the event games (update and render at 640x960), each against
// the 33 ms of a frame at 30 frames a second: the bet page with its five
// reels rolling, and the card flip with its six cards moving in the shuffle.
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <memory>
#include <string>
#include <vector>

#include "core/TimerManager.h"
#include "gamevo/GameVOManager.h"
#include "global/GlobalRef.h"
#include "lightmvc/Context.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/HuodongControlModel.h"
#include "net/S2CHanlder.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/ViewBuild.h"
#include "view/huodong/HuodongGames.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// Unlike a setup that calls start(), this one sets the stage reference, starts the timer manager
// and attaches the renderer itself. The pages are put straight on the stage, with no window around
// them.
struct Stack : benchsupport::ViewStack {
    Stack() {
        global::GlobalRef::setStage(runtime.stage());
        core::TimerManager::init();
        // The type strings are the keys by which the benchmarks later ask page() for their event's
        // data, so they must match the names passed there.
        xmldata::XMLDataManager::parseXml(Table({{{"id", "5"}, {"priority", "1"}, {"type", "laba"}},
                                                 {{"id", "7"}, {"priority", "2"}, {"type", "fanpai"}}}),
                                          "huodong");
        xmldata::XMLDataManager::parseXml(
            Table({{{"id", "1"}, {"cost_cash", "50"}, {"reward_min", "50"}, {"reward_max", "150"}}}),
            "huodong_caishenxiafan");
        std::vector<Row> cards;
        // These six ids are the same ones that the card data below names in its xid fields.
        for (int id = 101; id <= 106; ++id)
            cards.push_back(
                {{"id", std::to_string(id)}, {"name", "美人" + std::to_string(id)}, {"star", "3"}});
        xmldata::XMLDataManager::parseXml(Table(cards), "kapai");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::HuodongControlModel>();
        msg::VossaS2CProto init;
        auto& detail = init.huodongdetail.emplace();
        detail.labaTimes = 0;
        // The two adjacent literals are joined into one JSON array of six entries, all with cid 0.
        detail.choukaData = std::string(R"([{"cid":0,"xid":101},{"cid":0,"xid":102},{"cid":0,"xid":103},)"
                                        R"({"cid":0,"xid":104},{"cid":0,"xid":105},{"cid":0,"xid":106}])");
        // Stored before the model's init hook is called by hand.
        gamevo::GameVOManager::getInstance().setMessage(init);
        events = lightmvc::Context::getInjectInstance<models::HuodongControlModel>();
        events->onGameInitComplete();
        runtime.attachRenderer(std::make_shared<rt::Renderer>(640, 960));
        // Two frames are run here, so what the first frames after attaching the renderer cost is
        // not measured.
        runtime.runFrames(2);
    }
    // The timers are reset before the base class and its runtime go away.
    ~Stack() { core::TimerManager::reset(); }
    // Makes a page, gives it its type and data, and only then adds it to the stage, so it is never
    // drawn without them. The stage holds the page too: a caller that makes one per iteration has
    // to remove it again.
    template <class Page>
    std::shared_ptr<Page> page(const std::string& type) {
        auto made = ui::newView<Page>();
        made->setType(type);
        made->setData(events->getHuodongData(type));
        runtime.stage().addChild(made);
        return made;
    }
    // Set in the constructor from the context and not owned here; page() needs it.
    models::HuodongControlModel* events = nullptr;
};

void BM_BetPageFrameWithFiveReelsRolling(benchmark::State& state) {
    Stack stack;
    auto reels = stack.page<view::Item_Huodong_Laba_HuodongWindow>("laba");
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration starts the roll afresh with the same destination. The three untimed
        // frames bring the reels to the same point, and the timed frame is the fourth of the roll.
        reels->reset();
        reels->startRoll();
        reels->setDestination(12345);
        stack.runtime.runFrames(3);
        state.ResumeTiming();
        stack.runtime.runFrames(1);
    }
    // One page serves all iterations, so it is torn down once, after the loop.
    reels->destory();
}
BENCHMARK(BM_BetPageFrameWithFiveReelsRolling)->Unit(benchmark::kMillisecond);

void BM_FlipPageFrameWithSixCardsMoving(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        state.PauseTiming();
        auto flip = stack.page<view::Item_Huodong_Chouka>("fanpai");
        // Eighteen frames pass untimed after the tap, so the measured one is the nineteenth.
        flip->tapShuffle();
        // Past the turn, into the move to slot 5.
        stack.runtime.runFrames(18);
        state.ResumeTiming();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        // Asked after the timed frame: if the shuffle is still on now, it was on during that frame
        // as well.
        if (!flip->shuffling()) state.SkipWithError("the cards were not moving");
        flip->destory();
        // The local pointer keeps the page alive through both calls. Without the removal, old
        // pages would pile up on the stage and make each later frame dearer.
        stack.runtime.stage().removeChild(*flip);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FlipPageFrameWithSixCardsMoving)->Unit(benchmark::kMillisecond);

}  // namespace
