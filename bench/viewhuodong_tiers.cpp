// The recharge-reward page over 200 tiers: the page built and shown to its
// first frame (update and render at 640x960), then a scroll to the middle of
// the list, whose recycled rows are refilled with other tiers, and its frame;
// each against the 33 ms of a frame at 30 frames a second.
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <memory>
#include <string>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/HuodongControlModel.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/ScrollController.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/huodong/HuodongTierPages.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// The tier ids run from 1 to this number.
constexpr int kTiers = 200;

struct Stack : benchsupport::ViewStack {
    Stack() {
        std::vector<Row> tiers;
        // Tier 3 gets cash 300, item counts [5,1,3] and card 202; tier 4 gets 400, [5,1,4] and
        // card 0. The item ids and counts are parallel lists of three, and the last count differs
        // from tier to tier, so a refilled row has new content.
        for (int id = 1; id <= kTiers; ++id)
            tiers.push_back({{"id", std::to_string(id)},
                             {"chongzhi_cash", std::to_string(id * 100)},
                             {"item_id", "[1001,1002,1005]"},
                             {"item_num", "[5,1," + std::to_string(id) + "]"},
                             {"kapai_id", id % 2 ? "202" : "0"},
                             {"kapai_num", "1"}});
        xmldata::XMLDataManager::parseXml(Table(tiers), "huodong_chongzhi");
        std::vector<Row> items;
        // The three item ids that each tier names; they must be kept in step with the list above.
        for (int id : {1001, 1002, 1005})
            items.push_back({{"id", std::to_string(id)},
                             {"name", "道具" + std::to_string(id)},
                             {"icon", "item_" + std::to_string(id)},
                             {"star", "3"}});
        xmldata::XMLDataManager::parseXml(Table(items), "item");
        // The id 4 ties this row to the switch record sent below.
        xmldata::XMLDataManager::parseXml(Table({{{"id", "4"},
                                                  {"priority", "4"},
                                                  {"type", "chongzhi"},
                                                  {"name", "充值"},
                                                  {"icon", "huodong_4"}}}),
                                          "huodong");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<models::HuodongControlModel>();
        start();
        // The clock is set to 1.75e12, between the start of 1.7e12 and the end of 1.8e12 given
        // below, so the event is under way.
        lightmvc::Context::getInjectInstance<net::TimerModel>()->init(1.75e12);
        msg::VossaS2CProto reply;
        msg::HuodongswitchS2C open;
        open.id = 4;
        open.huodongFlag = 1;
        open.startTime = proto::UInt64::fromValue(1700000000000);
        open.endTime = proto::UInt64::fromValue(1800000000000);
        reply.huodongswitchs = std::vector<msg::HuodongswitchS2C>{open};
        msg::HuodongdetailS2C detail;
        // Names four of the 200 tiers, all of them odd and near the top of the list, where the
        // first frame shows them.
        detail.chongzhiRewardList = "[1,3,5,7]";
        reply.huodongdetail = detail;
        // Switch and detail travel in one reply, stored before the model's init hook is called, so
        // that both are there when it runs.
        gamevo::GameVOManager::getInstance().setMessage(reply);
        lightmvc::Context::getInjectInstance<models::HuodongControlModel>()->onGameInitComplete();
    }
};

// The making of the page is part of the measured time, together with adding it to the stage and
// one frame.
void BM_RechargePageOfTwoHundredTiersToItsFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        auto page = ui::newView<view::Item_Huodong_ChongZhi_HuodongWindow>();
        stack.runtime.stage().addChild(page);
        stack.runtime.runFrames(1);
        state.PauseTiming();
        // Without a row at index 0 the list stayed empty, and the time would be that of a bare
        // page.
        if (!page->list()->getRealyItemByIndex(0)) {
            state.SkipWithError("the tiers were not listed");
            return;
        }
        // Taken off the stage and torn down while the timer is paused, so there is one page on the
        // stage at a time.
        stack.runtime.stage().removeChild(*page);
        page->destory();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RechargePageOfTwoHundredTiersToItsFirstFrame)->Unit(benchmark::kMillisecond);

// One page is used throughout. It is built and drawn once before the loop, so only the moves and
// their frames are timed.
void BM_RechargePageScrollRefillsItsRows(benchmark::State& state) {
    Stack stack;
    auto page = ui::newView<view::Item_Huodong_ChongZhi_HuodongWindow>();
    stack.runtime.stage().addChild(page);
    stack.runtime.runFrames(1);
    // The fresh list stands at its top, so the first move goes to 100, the next to 0, and so on.
    // Each iteration thus jumps a hundred tiers; moving to the same index again would leave
    // nothing to refill.
    int index = 0;
    for (auto _ : state) {
        index = index == 100 ? 0 : 100;
        page->list()->moveToIndex(index);
        stack.runtime.runFrames(1);
    }
    // Runs once after the last iteration, outside the measured loop.
    stack.runtime.stage().removeChild(*page);
    page->destory();
}
BENCHMARK(BM_RechargePageScrollRefillsItsRows)->Unit(benchmark::kMillisecond);

}  // namespace
