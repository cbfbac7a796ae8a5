// The guild hall and the members window with 70 members. The hall's full
// refresh: the reply of a guild record whose donation log holds 70 members
// (merge, parse, sort, escape, the log's rich text laid out) and a rendered
// frame; the members tab: the window opened, the reply of 70 member records,
// the rows to the first rendered frame. Each against the 33 ms of a frame at
// 30 frames a second.
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <memory>
#include <string>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/GonghuiModel.h"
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
#include "view/banghui/GuildBuildings.h"
#include "view/banghui/GuildMembers.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// Sizes both the donation log and the member list. The building row below repeats the number as
// text in banghui_renshu, so a change here concerns that row too.
constexpr int kMembers = 70;

struct Stack : benchsupport::ViewStack {
    Stack() {
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        // The same number as huizhangUid in the guild record below. The member uids run from 20000
        // to 20069, so this user is not among the listed members.
        global::KWBaseData::userId = "10001";
        // The ids 1 to 3 are also the first numbers in the donation log's entries, and the hall
        // benchmark looks for row 1 to see that the rows were shown.
        xmldata::XMLDataManager::parseXml(Table({{{"id", "1"},
                                                  {"title", "铜钱建设"},
                                                  {"cost", "10000"},
                                                  {"type", "money"},
                                                  {"get_banghuijianshe", "10"},
                                                  {"get_gerengongxian", "10"}},
                                                 {{"id", "2"},
                                                  {"title", "元宝建设"},
                                                  {"cost", "20"},
                                                  {"type", "cash"},
                                                  {"get_banghuijianshe", "30"},
                                                  {"get_gerengongxian", "30"}},
                                                 {{"id", "3"},
                                                  {"title", "豪华建设"},
                                                  {"cost", "100"},
                                                  {"type", "cash"},
                                                  {"get_banghuijianshe", "200"},
                                                  {"get_gerengongxian", "150"}}}),
                                          "banghui_juanxian");
        // The id 10 is the level that record.datingLevel carries.
        xmldata::XMLDataManager::parseXml(
            Table({{{"id", "10"}, {"banghui_dating", "10000"}, {"banghui_renshu", "70"}}}),
            "banghui_jianzhulvup");
        xmldata::XMLDataManager::parseXml(
            Table({{{"id", "帮会捐献记录"}, {"value", "{0}为帮会贡献了{1}点建设度"}},
                   {{"id", "排名"}, {"value", "第{0}名"}}}),
            "language");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::GonghuiModel>();
        context.mediatorMap().map<view::GonghuidatingWindow, view::MDI_Gonghuidating>();
        context.mediatorMap().map<view::BanghuiChengyuanWindow, view::MDI_BanghuiChengyuan>();
        start();
        lightmvc::Context::getInjectInstance<models::GonghuiModel>()->onGameInitComplete();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        record.bid = 31;
        record.huizhangUid = 10001;
        record.datingLevel = 10;
        record.jiangshedu = 50000;
        // Writes the log as one JSON object with the donor's name as key and a pair of numbers as
        // value. The index in the name keeps the 70 keys distinct. The names hold no quote or
        // backslash, so they need no JSON escaping here.
        std::string log = "{";
        for (int i = 0; i < kMembers; ++i) {
            if (i) log += ",";
            // Every fifth name with markup, escaped for the rich text.
            const std::string name =
                i % 5 ? "成员" + std::to_string(i) : "<b>成员" + std::to_string(i) + "</b>";
            // The first number cycles through 1, 2 and 3. In the second, the product is reduced
            // modulo 997 before the sum: i = 0, 1, 2, 3 add 0, 940, 883 and 826. The 70 values are
            // distinct and out of order, so sorting by them has work to do.
            log += "\"" + name + "\":[" + std::to_string(1 + i % 3) + "," +
                   std::to_string(1700000000000 + i * 7919 % 997) + "]";
        }
        record.juanxianRecord = log + "}";
        self.bid = 31;
        self.curGongxian = 800;
        self.juanxian = 0;
        for (int i = 0; i < kMembers; ++i) {
            // The reference holds until the next emplace_back, which may move the vector's
            // storage, so it is not kept beyond one pass.
            msg::BanghuipersionS2C& p = members.emplace_back();
            p.uid = 20000 + i;
            p.userName = "成员" + std::to_string(i);
            p.vipLevel = i % 9;
            p.userLevel = 20 + i % 40;
            // Rank 0 goes to every third member, 24 of the 70, and the others take their index, so
            // both cases are in the list.
            p.leitaiRank = i % 3 ? i : 0;
            p.totalGongxian = 100 * i;
            p.shengyuGongxian = 50 * i;
            p.banghuizhanFlag = i % 2;
        }
    }
    ~Stack() {
        // Drops the fake exchanges before the global user data is reset and the base class is torn
        // down.
        exchanges.reset();
        global::KWBaseData::reset();
    }
    // Answers the last request with code 1 and the parts.
    void answer(const std::string& handler, const msg::VossaS2CProto& parts) {
        // A request must have been sent before, since the reply goes to the newest one, at size()
        // - 1. Three parts are copied; another field set by the caller would not reach the reply.
        msg::VossaS2CProto reply = nettest::replyOf(handler, 1, 1.75e12, 1.6e12);
        reply.gonghui = parts.gonghui;
        reply.banghuiselfdata = parts.banghuiselfdata;
        reply.banghuipersions = parts.banghuipersions;
        exchanges->reply(exchanges->size() - 1, reply);
        runtime.runFrames(1);
    }
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    msg::GonghuiS2C record;
    msg::BanghuiselfdataS2C self;
    std::vector<msg::BanghuipersionS2C> members;
};

void BM_HallRefreshWithSeventyDonors(benchmark::State& state) {
    Stack stack;
    auto window = ui::WindowManager::getWindowByClass<view::GonghuidatingWindow>();
    window->open();
    stack.runtime.runFrames(1);
    for (auto _ : state) {
        msg::VossaS2CProto reply;
        reply.gonghui = stack.record;
        reply.banghuiselfdata = stack.self;
        // Sending the request is left out of the timing, while the copy of the record above and
        // the reply and frame below count. Each pass sends its own request because answer()
        // replies to the newest one.
        state.PauseTiming();
        net::C2SEmitter::getBanghuiDatingInfo();
        state.ResumeTiming();
        stack.answer("GetBanghuiDatingHandler", reply);
    }
    if (!window->rowOf(1)) state.SkipWithError("the donation rows were not shown");
}
BENCHMARK(BM_HallRefreshWithSeventyDonors)->Unit(benchmark::kMillisecond);

void BM_SeventyMembersToTheFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        // No request is sent by hand here, so the one that answer() replies to has to come from
        // opening the window.
        ui::WindowManager::getWindowByClass<view::BanghuiChengyuanWindow>()->open();
        msg::VossaS2CProto reply;
        reply.banghuipersions = stack.members;
        stack.answer("GetBanghuiPersonHandler", reply);
        state.PauseTiming();
        auto window = ui::WindowManager::getCurrentOpenedWindowByClass<view::BanghuiChengyuanWindow>();
        // The tests go from the window to its panel to the row of the first member, uid 20000, so
        // a null ends the chain before it is used.
        if (!window || !window->panel() || !window->panel()->rowOf(20000)) {
            state.SkipWithError("the member rows were not shown");
            return;
        }
        // The window is closed and a frame run with the timer stopped, so the next pass opens it
        // anew and the closing is not measured.
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SeventyMembersToTheFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
