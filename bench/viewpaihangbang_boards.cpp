// The ranking boards: the ranking window opened on the arena board (its
// panel made, the board asked for), answered with 100 rows of five heads
// (store merge, the rows drawn), then one frame (update and render at
// 640x960), against the 33 ms of a frame at 30 frames a second; and the
// prestige exchange's goods ordered again over 500 goods after a change of
// the purchase counts (a model figure).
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
#include "models/RankModel.h"
#include "models/ShengwangModel.h"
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
#include "view/paihangbang/RankingWindow.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// Serves both benchmarks: the card kinds and the board rows feed the ranking window, the 500 goods
// feed the prestige model. Tables are parsed before the two models are told that the game has
// loaded, and the exchanges are in place before a window opens.
struct Stack : benchsupport::ViewStack {
    Stack() {
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        std::vector<Row> cards;
        // Exactly the five kinds that each board row names as its heads.
        for (int id = 101; id <= 105; ++id)
            cards.push_back({{"id", std::to_string(id)},
                             {"name", "美人" + std::to_string(id)},
                             {"kapai_touxiang", "kapai_tx_" + std::to_string(id)},
                             {"kapai_touxiangkuang", "touxiangkuang_1"}});
        xmldata::XMLDataManager::parseXml(Table(cards), "kapai");
        std::vector<Row> goods;
        // The limit runs through 0 to 3 with the id: goods 1 has 1, goods 2 and 250 have 2, goods
        // 7 has 3, goods 4 has 0. The purchase counts in the goods benchmark are set against
        // these.
        for (int id = 1; id <= 500; ++id)
            goods.push_back({{"id", std::to_string(id)},
                             {"name", "货物" + std::to_string(id)},
                             {"item_type", "item"},
                             {"item_id", "1001"},
                             {"item_num", "1"},
                             {"price", "100"},
                             {"limit", std::to_string(id % 4)}});
        xmldata::XMLDataManager::parseXml(Table(goods), "shengwang");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::RankModel>();
        context.modelMap().map<models::ShengwangModel>();
        context.mediatorMap().map<view::RankingWindow, view::MDI_Ranking>();
        start();
        lightmvc::Context::getInjectInstance<models::RankModel>()->onGameInitComplete();
        lightmvc::Context::getInjectInstance<models::ShengwangModel>()->onGameInitComplete();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        // Counts from 1, so that rank, chongbaiCount and leitaiRank can all be i itself: the first
        // row is uid 20001 at rank 1, the last uid 20100 at rank 100.
        for (int i = 1; i <= 100; ++i) {
            msg::XiongbarankS2C e;
            e.uid = 20000 + i;
            e.userName = "玩家" + std::to_string(i);
            e.userLevel = 30;
            e.kapais = std::string(R"({"1":101,"2":102,"3":103,"4":104,"5":105})");
            e.rank = i;
            e.chongbaiCount = i;
            e.leitaiRank = i;
            board.push_back(e);
        }
    }
    // The exchanges go before the board rows and the base's stage.
    ~Stack() { exchanges.reset(); }
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    std::vector<msg::XiongbarankS2C> board;
};

// Times the opening, the reply with its copy of the rows, and one frame; the check and the closing
// are left out.
void BM_ArenaBoardOfAHundredRowsToItsFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        // The label passed here picks the board the window opens on, and the check below compares
        // the current tab with the same label.
        auto window = ui::WindowManager::getWindowByClass<view::RankingWindow>(
            ui::WindowParams::whole(view::MDI_Ranking::Label_Xiongba));
        window->open();
        // The request sent by opening is taken to be the newest exchange, so the window must have
        // asked before this line, and asked for the board last.
        const std::size_t request = stack.exchanges->size() - 1;
        msg::VossaS2CProto reply = nettest::replyOf("GetLeitaiHonorListHandler", 1);
        reply.xiongbaranks = stack.board;
        stack.exchanges->reply(request, reply);
        stack.runtime.runFrames(1);
        state.PauseTiming();
        const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_Ranking>();
        // The null test comes first because the tab is read through the pointer.
        if (!mediator || mediator->currentTab() != view::MDI_Ranking::Label_Xiongba) {
            state.SkipWithError("the arena board was not shown");
            return;
        }
        window->close();
        // Gives the closing its own untimed frame before the next opening.
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArenaBoardOfAHundredRowsToItsFirstFrame)->Unit(benchmark::kMillisecond);

// No window opens and no frame runs. A pass stores new counts and reads the list, so the ordering
// is timed whether it happens at the store or at the read.
void BM_FiveHundredGoodsOrderedAgainAfterACountChange(benchmark::State& state) {
    Stack stack;
    auto* model = lightmvc::Context::getInjectInstance<models::ShengwangModel>();
    int round = 0;
    for (auto _ : state) {
        msg::VossaS2CProto reply;
        // Goods 1, 7 and 250 stay at their limits of 1, 3 and 2. Goods 2 gets the counts 1, 2, 0,
        // 1, 2, 0 and so on, against a limit of 2, so it reaches the limit in every third pass and
        // leaves it in the next. That way no pass repeats the counts of the one before.
        reply.limitbuy.emplace().shengwangBuyItems =
            R"({"1":1,"2":)" + std::to_string(++round % 3) + R"(,"7":3,"250":2})";
        gamevo::GameVOManager::getInstance().setMessage(reply);
        // Takes the list's address so that the read is not optimised away.
        benchmark::DoNotOptimize(model->shengwangItemList().data());
    }
}
// In microseconds, as this is model work and not a frame.
BENCHMARK(BM_FiveHundredGoodsOrderedAgainAfterACountChange)->Unit(benchmark::kMicrosecond);

}  // namespace
