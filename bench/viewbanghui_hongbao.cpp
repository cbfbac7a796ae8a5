// The guild's red packets and shop. The packets' refresh: the list reply of
// 100 packets and two 200-line logs (merge, the view records, the rows, the
// logs' names escaped and their rich text laid out) and a rendered frame;
// the shop's second: one tick of the clock with 60 treasures on offer (the
// countdown and the panel's expiry check) and a rendered frame. Each against
// the 33 ms of a frame at 30 frames a second.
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
#include "models/GonghuiModel.h"
#include "net/C2SEmitter.h"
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
#include "view/banghui/GuildHongbao.h"
#include "view/banghui/GuildShop.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

constexpr int kPackets = 100;
constexpr int kLogLines = 200;
constexpr int kTreasures = 60;
// In milliseconds, since the shop's loop adds 1000 to it for one second. A double holds whole
// numbers of this size exactly, so the repeated additions do not drift.
constexpr double kNow = 1.75e12;

struct Stack : benchsupport::ViewStack {
    Stack() {
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        xmldata::XMLDataManager::parseXml(Table({{{"id", "HongbaoCouldLingquNum"}, {"value", "10"}},
                                                 {{"id", "HongbaoPositiveNum"}, {"value", "0.5"}},
                                                 {{"id", "HongbaoNegativeNum"}, {"value", "0.5"}}}),
                                          "const");
        xmldata::XMLDataManager::parseXml(
            Table({{{"id", "红包可以获得数量显示"}, {"value", "可得{0}~{1}元宝"}},
                   {{"id", "帮会充值记录"}, {"value", "{0}充值{1}元宝，返还{2}元宝"}},
                   {{"id", "帮会红包领取记录"}, {"value", "{0}领取了{1}的红包{2}元宝"}}}),
            "language");
        std::vector<Row> treasures;
        std::string offer = "{";
        // The same id goes into the table row and into the offer text, so each id offered has its
        // row.
        for (int id = 1; id <= kTreasures; ++id) {
            treasures.push_back({{"id", std::to_string(id)},
                                 {"name", "珍品" + std::to_string(id)},
                                 {"item_type", "item"},
                                 {"item_id", "0"},
                                 {"item_num", "1"},
                                 {"price_type", "gongxian"},
                                 {"price", "100"},
                                 {"limit", "3"},
                                 {"shangchen_lv", "1"},
                                 {"weight", "1"}});
            // Builds a JSON object piece by piece. The comma goes before each entry but the first,
            // and the closing brace is added when the record is filled. The values cycle through
            // 1, 2 and 0, below the limit of 3 in the rows: {"1":1,"2":2,"3":0,"4":1 and so on.
            offer += (id > 1 ? ",\"" : "\"") + std::to_string(id) + "\":" + std::to_string(id % 3);
        }
        xmldata::XMLDataManager::parseXml(Table(treasures), "banghui_shangchengzhenpin");
        auto& context = lightmvc::Context::getInsance();
        // Both models are mapped before the getInjectInstance calls below ask for them by type.
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<models::GonghuiModel>();
        context.mediatorMap().map<view::BanghuiHongbaoWindow, view::MDI_BanghuiHongbao>();
        context.mediatorMap().map<view::BanghuiShangchengWindow, view::MDI_BanghuiShangcheng>();
        start();
        lightmvc::Context::getInjectInstance<models::GonghuiModel>()->onGameInitComplete();
        lightmvc::Context::getInjectInstance<net::TimerModel>()->init(kNow);
        // Holding the exchanges by pointer lets them be built here, after start(), and be dropped
        // at a chosen point in the destructor.
        exchanges = std::make_unique<nettest::FakeExchanges>();
        record.bid = 31;
        record.shangchengLevel = 2;
        // One hour after kNow, in the same milliseconds. The shop's loop takes 3600 ticks to reach
        // it.
        record.zhenpingRefreshTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kNow + 3.6e6));
        record.zhenpingList = offer + "}";
        lists.hongbaos.emplace();
        // Ids start at 1, which the check after the loop relies on. Every fifth name, 20 in all,
        // holds markup, and i % 11 leaves ten packets (i = 0, 11, up to 99) with a count of zero.
        // The cash runs from 6 to 9609, so its text varies from one to four digits.
        for (int i = 0; i < kPackets; ++i)
            lists.hongbaos->push_back({.id = i + 1,
                                       .userName = i % 5 ? "成员" + std::to_string(i) : "<b>成员</b>",
                                       .leftCount = i % 11,
                                       .chongzhiCash = 6 + 97 * i});
        lists.chongzhijilus.emplace();
        lists.lingqujilus.emplace();
        // Markup stands in 40 names of the first log (every fifth) and in 29 of the second log's
        // chongzhiName (every seventh), so the escaping has work to do among mostly plain names.
        for (int i = 0; i < kLogLines; ++i) {
            lists.chongzhijilus->push_back(
                {.id = i + 1,
                 .userChongzhi = i % 5 ? "成员" + std::to_string(i) : "<i>成员</i>",
                 .chonghziCash = 9 + 31 * i});
            lists.lingqujilus->push_back({.id = i + 1,
                                          .lingquName = "成员" + std::to_string(i),
                                          .lingquCount = 3 + i,
                                          .chongzhiName = std::string(i % 7 ? "会长" : "<b>会长</b>")});
        }
    }
    // A destructor's body runs before the members and the base are destroyed, so the exchanges go
    // while the base's runtime still exists.
    ~Stack() { exchanges.reset(); }
    // Answers the last request with code 1 and the parts.
    void answer(const std::string& handler, const msg::VossaS2CProto& parts) {
        msg::VossaS2CProto reply = nettest::replyOf(handler, 1, kNow, 1.6e12);
        // The parts are copied whether set or not. The shop's offer sets gonghui alone, so its
        // reply carries none of the three lists.
        reply.gonghui = parts.gonghui;
        reply.hongbaos = parts.hongbaos;
        reply.chongzhijilus = parts.chongzhijilus;
        reply.lingqujilus = parts.lingqujilus;
        // The request is picked by position, not by handler name. At least one must have been
        // made, and the one meant must be the newest.
        exchanges->reply(exchanges->size() - 1, reply);
        // The frame runs in here, so a caller that times answer() times the merge and the render
        // together.
        runtime.runFrames(1);
    }
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    msg::GonghuiS2C record;
    msg::VossaS2CProto lists;
};

void BM_RedPacketsRefreshWithAHundredPacketsAndTwoLongLogs(benchmark::State& state) {
    // The library may call this function several times while it looks for an iteration count. Each
    // call builds its own Stack, before the loop and so outside the measured time.
    Stack stack;
    auto window = ui::WindowManager::getWindowByClass<view::BanghuiHongbaoWindow>();
    window->open();
    // Spends the window's first frame before the loop, which keeps the opening out of the result.
    stack.runtime.runFrames(1);
    for (auto _ : state) {
        state.PauseTiming();
        // Every turn needs a new request, because answer() replies to the newest one. Sending it
        // while the timer is paused leaves the reply and its frame as the measured work.
        net::C2SEmitter::openBanghuiHongbaoList();
        state.ResumeTiming();
        // The same lists are sent each turn, so from the second turn on the reply brings ids that
        // have been sent before.
        stack.answer("BanghuiRedPacketListHandler", stack.lists);
    }
    if (!window->rowOf(1)) state.SkipWithError("the packet rows were not shown");
}
BENCHMARK(BM_RedPacketsRefreshWithAHundredPacketsAndTwoLongLogs)->Unit(benchmark::kMillisecond);

void BM_ShopSecondWithSixtyTreasures(benchmark::State& state) {
    Stack stack;
    auto window = ui::WindowManager::getWindowByClass<view::BanghuiShangchengWindow>();
    window->open();
    stack.runtime.runFrames(1);
    msg::VossaS2CProto offer;
    offer.gonghui = stack.record;
    // No request is sent by hand here, so this answer relies on the opening having made one.
    stack.answer("GetBanghuiShopHandler", offer);
    auto* clock = lightmvc::Context::getInjectInstance<net::TimerModel>();
    double now = kNow;
    for (auto _ : state) {
        now += 1000;
        // The time is moved before the signal goes out, so a listener that reads the clock during
        // the dispatch finds the new second.
        clock->init(now);
        clock->secondTimer_SN.dispatch();
        stack.runtime.runFrames(1);
    }
    // The panel is tested before its row is asked for, as panel() may give null.
    if (!window->panel() || !window->panel()->rowOf(1))
        state.SkipWithError("the treasure rows were not shown");
}
BENCHMARK(BM_ShopSecondWithSixtyTreasures)->Unit(benchmark::kMillisecond);

}  // namespace
