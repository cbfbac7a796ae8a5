// The tower ranking with a hundred rows to its first frame: open the window
// over the layer stack, bind its mediator (which asks for the ranking),
// answer the request with a hundred rows of five cards each (store merge,
// row data, the list's cells), then run the first frame (update and render
// at 640x960). Against the 33 ms of a frame at 30 frames a second.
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
#include "models/MonvModel.h"
#include "net/C2SEmitter.h"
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
#include "view/monvta/MonvSideMediators.h"
#include "view/monvta/MonvSideWindows.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// Loads the tables and mappings before start(), and sets up the fake exchanges before a window can
// open and ask for the ranking. The hundred rows are prepared here once, so making them is not
// timed.
struct Stack : benchsupport::ViewStack {
    Stack() {
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        std::vector<Row> cards;
        for (int id = 101; id <= 110; ++id)
            cards.push_back({{"id", std::to_string(id)},
                             {"kapai_touxiang", "tx_" + std::to_string(id)},
                             {"kapai_touxiangkuang", "kuang"}});
        xmldata::XMLDataManager::parseXml(Table(cards), "kapai");
        xmldata::XMLDataManager::parseXml(Table(std::vector<Row>{{{"id", "第n层"}, {"value", "第{0}层"}}}),
                                          "language");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::MonvModel>();
        context.mediatorMap().map<view::MonvPamingWindow, view::MDI_MonvPaming>();
        start();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        // Rank rises as the floor falls: the first row has rank 1 and floor 100, the last rank 100
        // and floor 1. Levels run from 10 to 59 and then repeat.
        for (int i = 0; i < 100; ++i) {
            msg::MonvpersionS2C p;
            p.uid = 1000 + i;
            p.userName = "玩家" + std::to_string(i);
            p.userLevel = 10 + i % 50;
            p.userRank = i + 1;
            // The same line-up in every row, under keys with gaps. Its cards, 101 to 106, all have
            // a row in the card table above.
            p.kapais = R"({"1":101,"3":102,"5":103,"8":104,"12":105,"15":106})";
            p.monvGuanka = 100 - i;
            rows.push_back(p);
        }
    }
    // Ends the exchanges first, before the rows and the base's stage go.
    ~Stack() { exchanges.reset(); }
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    std::vector<msg::MonvpersionS2C> rows;
};

void BM_TowerRankingHundredRowsFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        auto window = ui::WindowManager::getWindowByClass<view::MonvPamingWindow>();
        window->open();
        // Opening the window must have sent the request by now, as its last exchange. Taking the
        // last index works in later passes too, whether or not earlier exchanges are still
        // counted; with none at all the subtraction would wrap round.
        const std::size_t request = stack.exchanges->size() - 1;
        msg::VossaS2CProto reply = nettest::replyOf("GetMonvtaRankHandler", 1, 1.75e12, 1.6e12);
        // Copies the rows, since later passes need them again; the copy is part of the timed work.
        reply.monvpersions = stack.rows;
        stack.exchanges->reply(request, reply);
        stack.runtime.runFrames(1);
        state.PauseTiming();
        if (!lightmvc::Context::getInjectInstance<view::MDI_MonvPaming>()) {
            // Marking the error does not leave the loop, so the return has to.
            state.SkipWithError("the ranking's mediator did not bind");
            return;
        }
        // Closed, with one frame run, outside the timing, so the next pass opens the window anew.
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TowerRankingHundredRowsFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
