// The ten-draw reveal: open the ten-draw window over the layer stack (its
// mediator sends the draw), answer with ten cards (store merge, ten fronts
// and flip views, the staggered timeline), then a frame 1 s into the reveal
// (update and render at 640x960). Against the 33 ms of a frame at 30 frames
// a second.
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <memory>
#include <string>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/XuanxiuModel_V2.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/support/FakeExchange.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/xuanxiu/XuanxiuMediators.h"
#include "view/xuanxiu/XuanxiuWindows.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// Holds one window stack for the whole run of a benchmark. The constructor fills the card table
// and maps the model and mediator before start(). The fake exchanges and the prepared record then
// let each turn answer the draw without a network.
struct Stack : benchsupport::ViewStack {
    Stack() {
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        std::vector<Row> cards;
        // Ids 101 to 110 are the ten ids the record below draws, so each drawn card finds its row.
        // Stars come from 1 + id % 5: 101 gives 2, 104 gives 5, 105 gives 1, so each star count
        // from 1 to 5 occurs twice.
        for (int id = 101; id <= 110; ++id)
            cards.push_back({{"id", std::to_string(id)},
                             {"name", "美人" + std::to_string(id)},
                             {"star", std::to_string(1 + id % 5)},
                             {"kapai", "kapai_" + std::to_string(id)},
                             {"fight_dikuang", "dikuang"}});
        xmldata::XMLDataManager::parseXml(Table(cards), "kapai");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::XuanxiuModel_V2>();
        context.mediatorMap().map<view::NewShilianchouWindow, view::MDI_NewShilianchou>();
        start();
        lightmvc::Context::getInjectInstance<models::XuanxiuModel_V2>()->onGameInitComplete();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        // The ids travel as the text of a list, not as a vector. They have to stay within the rows
        // parsed above, and there must be ten of them for the check in the loop to pass.
        record.haixuanShilian = std::string("[101,102,103,104,105,106,107,108,109,110]");
    }
    // Members would otherwise go in reverse order of declaration, record first. The reset drops
    // the exchanges before the record and before the base with its runtime.
    ~Stack() { exchanges.reset(); }
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    msg::NewxuanxiuS2C record;
};

void BM_TenDrawRevealAndAFrameOneSecondIn(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = ui::WindowManager::getWindowByClass<view::NewShilianchouWindow>(
            ui::WindowParams({{"type", std::string(models::XuanxiuModel_V2::TP_Haixuan)}}));
        window->open();
        // Opening the window sends the draw, so its request is the newest exchange. Its index is
        // taken on each turn, as the reply must go to this turn's request.
        const std::size_t request = stack.exchanges->size() - 1;
        state.ResumeTiming();
        // Timing has resumed, so building the reply and copying the record into it count towards
        // the result, along with both frames below.
        msg::VossaS2CProto reply = nettest::replyOf("HaixuanBatchChooseHandler_V2", 1, 1.75e12, 1.6e12);
        reply.newxuanxiu = stack.record;
        stack.exchanges->reply(request, reply);
        stack.runtime.runFrames(1);
        stack.runtime.advance(1000);
        stack.runtime.runFrames(1);
        state.PauseTiming();
        const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_NewShilianchou>();
        // Checked off the clock. A reveal without its mediator or its ten views ends the run with
        // an error, so that it can't be reported as a fast one.
        if (!mediator || mediator->cardViews().size() != 10) {
            state.SkipWithError("the ten cards were not revealed");
            return;
        }
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TenDrawRevealAndAFrameOneSecondIn)->Unit(benchmark::kMillisecond);

}  // namespace
