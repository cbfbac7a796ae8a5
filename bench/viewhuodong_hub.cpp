// The event hub: the list reply answered with eight listed events, whose
// pages, icons and dots are built, then the hub's first frame (update and
// render at 640x960), against the 33 ms of a frame at 30 frames a second;
// and the event list built from 200 switch records (the model alone).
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
#include "models/HuoDongModel.h"
#include "models/HuodongControlModel.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/huodong/HuodongWindows.h"
#include "view/huodong/MDI_HuodongNew.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// Gives a switched-on record; records made here differ only in their id.
msg::HuodongswitchS2C switchOf(std::int32_t id) {
    msg::HuodongswitchS2C s;
    s.id = id;
    s.huodongFlag = 1;
    s.startTime = proto::UInt64::fromValue(0);
    s.endTime = proto::UInt64::fromValue(1);
    return s;
}

// The event table: rows 1 to 8 and 12, the stamina claims and the worship
// in turn, so that every listed event has a page.
void eventTables() {
    // Odd ids get the type "tili" (1, 3, 5, 7) and even ids "canbai" (2, 4, 6, 8, 12). The
    // priority equals the id, so the rows have distinct priorities.
    std::vector<Row> rows;
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 12})
        rows.push_back({{"id", std::to_string(id)},
                        {"priority", std::to_string(id)},
                        {"type", id % 2 ? "tili" : "canbai"},
                        {"name", "活动" + std::to_string(id)},
                        {"icon", "huodong_" + std::to_string(id)}});
    xmldata::XMLDataManager::parseXml(Table(rows), "huodong");
    xmldata::XMLDataManager::parseXml(Table({{{"id", "1"},
                                              {"day", "3"},
                                              {"desc", "连续参拜3天"},
                                              {"item", "1005"},
                                              {"reward_money", "1000"}}}),
                                      "canbai");
    xmldata::XMLDataManager::parseXml(
        Table({{{"id", "lingqu_time_noon"}, {"value", "0"}, {"desc", "12:00~14:00"}},
               {{"id", "lingqu_time_afternoon"}, {"value", "0"}, {"desc", "18:00~20:00"}},
               {{"id", "lingqu_limit_count"}, {"value", "1"}},
               {{"id", "lingqu_tili_num"}, {"value", "50"}}}),
        "const");
}

// The server address and the tables are set before anything is mapped. The models are initialised
// after start(), the timer model first, and the fake exchanges come last, so they are in place
// before a benchmark opens the hub.
struct Stack : benchsupport::ViewStack {
    Stack() {
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        eventTables();
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<models::HuodongControlModel>();
        context.modelMap().map<models::HuoDongModel>();
        context.mediatorMap().map<view::HuodongNewWindow, view::MDI_HuodongNew>();
        start();
        lightmvc::Context::getInjectInstance<net::TimerModel>()->init(1.75e12);
        lightmvc::Context::getInjectInstance<models::HuodongControlModel>()->onGameInitComplete();
        // Both event models get their init hook by hand, as no init signal is dispatched here.
        lightmvc::Context::getInjectInstance<models::HuoDongModel>()->onGameInitComplete();
        exchanges = std::make_unique<nettest::FakeExchanges>();
    }
    // Releases the fake exchanges ahead of the base class. As a member of the derived struct they
    // would go first in any case; the body spells the order out.
    ~Stack() { exchanges.reset(); }
    std::unique_ptr<nettest::FakeExchanges> exchanges;
};

void BM_HubOfEightPagesToItsFirstFrame(benchmark::State& state) {
    Stack stack;
    // Six switched-on events and the two always listed.
    std::vector<msg::HuodongswitchS2C> switches;
    // Six ids here and the two always listed make the eight pages that the check below asks for.
    for (const int id : {3, 4, 5, 6, 7, 8}) switches.push_back(switchOf(id));
    for (auto _ : state) {
        state.PauseTiming();
        auto window = ui::WindowManager::getWindowByClass<view::HuodongNewWindow>();
        window->open();
        // The newest request has the highest index. This relies on open() having sent the list
        // request, and on it being the last one sent.
        const std::size_t request = stack.exchanges->size() - 1;
        // The opening itself is not timed: the clock starts with the making of the reply and stops
        // after the frame that shows its pages.
        state.ResumeTiming();
        // The reply carries the same time, 1.75e12, that the timer model was initialised with.
        msg::VossaS2CProto reply = nettest::replyOf("GetHuodongListHandler", 1, 1.75e12, 1.6e12);
        reply.huodongswitchs = switches;
        // Answers that one request by its index, which is what lets the hub build its pages.
        stack.exchanges->reply(request, reply);
        stack.runtime.runFrames(1);
        state.PauseTiming();
        const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_HuodongNew>();
        // The null test comes first, so a mediator that did not bind is reported as an error and
        // not dereferenced.
        if (!mediator || mediator->pages().size() != 8) {
            state.SkipWithError("the eight pages were not built");
            return;
        }
        // The hub is closed and given a frame off the clock, so the next iteration's open() sends
        // a new request and its pages are built again.
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HubOfEightPagesToItsFirstFrame)->Unit(benchmark::kMillisecond);

// The table has nine rows (1 to 8 and 12), so of the 200 switch ids 191 have no row. Windows and
// frames play no part in the loop.
void BM_EventListFromTwoHundredSwitches(benchmark::State& state) {
    Stack stack;
    msg::VossaS2CProto reply;
    std::vector<msg::HuodongswitchS2C> switches;
    for (int id = 1; id <= 200; ++id) switches.push_back(switchOf(id));
    reply.huodongswitchs = switches;
    // Stored once, since the switches do not change; the loop only repeats the signal that makes
    // the model build its list again.
    gamevo::GameVOManager::getInstance().setMessage(reply);
    auto* model = lightmvc::Context::getInjectInstance<models::HuodongControlModel>();
    for (auto _ : state) {
        // Every list reply marks the list stale; the next read builds it.
        net::S2CHanlder::instance().message_SN.dispatch("GetHuodongListHandler");
        // The read has to follow each dispatch: without the signal, later rounds would time a list
        // already built, and without the read nothing would be built. DoNotOptimize keeps the size
        // from being thrown away.
        benchmark::DoNotOptimize(model->huodongArray().size());
    }
}
BENCHMARK(BM_EventListFromTwoHundredSwitches)->Unit(benchmark::kMicrosecond);

}  // namespace
