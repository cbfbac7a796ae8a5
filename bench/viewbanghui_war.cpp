// The guild war's board and match report. The board's fill: the reward
// window's list reply of 200 guilds (merge, the rows) and a rendered frame;
// the report's fill: the match list reply of 100 matches (merge, the sort by
// order, the names escaped and the rich text laid out) and a rendered frame.
// Each against the 33 ms of a frame at 30 frames a second.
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
#include "runtime/TextField.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/banghui/GuildWar.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Table = xmldata::test::FixtureTable;

constexpr int kGuilds = 200;
constexpr int kMatches = 100;
// In milliseconds; the reward time below divides it by 1000 to get seconds.
constexpr double kNow = 1.75e12;

struct Stack : benchsupport::ViewStack {
    Stack() {
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        xmldata::XMLDataManager::parseXml(Table({{{"id", "banghuizhan_reward_time"}, {"value", "22"}}}),
                                          "const");
        // Each text has two places to fill, {0} and {1}. The last three are the match lines for
        // not yet fought, won and lost.
        xmldata::XMLDataManager::parseXml(
            Table({{{"id", "时间段"}, {"value", "{0} 至 {1}"}},
                   {{"id", "帮会战帮会战斗详情未开始"}, {"value", "{0} 对阵 {1}：尚未开战"}},
                   {{"id", "帮会战帮会战斗详情胜利"}, {"value", "{0} 对阵 {1}：胜利"}},
                   {{"id", "帮会战帮会战斗详情失败"}, {"value", "{0} 对阵 {1}：失败"}}}),
            "language");
        auto& context = lightmvc::Context::getInsance();
        // The mappings come first, because the calls after start() fetch both models by type.
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<models::GonghuiModel>();
        context.mediatorMap().map<view::BanghuizhanLingjiangWindow, view::MDI_BanghuizhanLingjiang>();
        context.mediatorMap().map<view::BanghuizhanZhanbaoWindow, view::MDI_BanghuizhanZhanbao>();
        start();
        lightmvc::Context::getInjectInstance<models::GonghuiModel>()->onGameInitComplete();
        lightmvc::Context::getInjectInstance<net::TimerModel>()->init(kNow);
        exchanges = std::make_unique<nettest::FakeExchanges>();
        msg::VossaS2CProto init;
        msg::GonghuiS2C& g = init.gonghui.emplace();
        g.bid = 31;
        // The ampersand gives the own guild's name a character that needs escaping in rich text.
        g.banghuiName = std::string("青龙&会");
        // One hour before the clock, written in seconds: 1.75e12 / 1000 - 3600 = 1749996400.
        g.banghuizhanRewardTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kNow / 1000 - 3600));
        // The own guild's record is put straight into the store, with no request or reply, so both
        // benchmarks start with it in place.
        gamevo::GameVOManager::getInstance().setMessage(init);
        board.banghuizhanjifens.emplace();
        // Rank and bid both run from 1 to 200, and jifen falls by 7 a row from 5000 to 3607, so
        // the rows arrive in rank order without ties. Row 31 has the own guild's bid, with 4790
        // points.
        for (int i = 0; i < kGuilds; ++i)
            board.banghuizhanjifens->push_back({.rank = i + 1,
                                                .jifen = 5000 - 7 * i,
                                                .bid = i + 1,
                                                .banghuiName = "帮会" + std::to_string(i + 1)});
        matches.banghuizhandetails.emplace();
        // 37 and 100 share no factor, so the orders are the numbers 0 to 99, each once but
        // shuffled: 0, 37, 74, 11, 48 and so on. That gives the sort real work and no ties. Twelve
        // names hold markup (i = 0, 9, up to 99), and each result from 0 to 3 comes up 25 times.
        for (int i = 0; i < kMatches; ++i)
            matches.banghuizhandetails->push_back(
                {.tid = i + 1,
                 .banghuiName = i % 9 ? "对手" + std::to_string(i) : "<b>对手</b>",
                 .order = (i * 37) % kMatches,
                 .result = i % 4});
    }
    // Drops the exchanges before the other members and the base with its runtime are destroyed.
    ~Stack() { exchanges.reset(); }
    // Answers the last request with code 1 and the parts.
    void answer(const std::string& handler, const msg::VossaS2CProto& parts) {
        msg::VossaS2CProto reply = nettest::replyOf(handler, 1, kNow, 1.6e12);
        // Each benchmark's message sets one of these two lists. The other is copied unset, so a
        // reply carries the board or the matches, not both.
        reply.banghuizhanjifens = parts.banghuizhanjifens;
        reply.banghuizhandetails = parts.banghuizhandetails;
        // Replies to the newest request, so one must have been sent, with no other after it.
        exchanges->reply(exchanges->size() - 1, reply);
        runtime.runFrames(1);
    }
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    msg::VossaS2CProto board;
    msg::VossaS2CProto matches;
};

void BM_BoardOfTwoHundredGuildsToItsFirstFrame(benchmark::State& state) {
    Stack stack;
    auto window = ui::WindowManager::getWindowByClass<view::BanghuizhanLingjiangWindow>();
    window->open();
    // The empty window's first frame is spent here, outside the measured loop.
    stack.runtime.runFrames(1);
    for (auto _ : state) {
        state.PauseTiming();
        // Sent with the timer paused, as answer() needs a fresh request each turn and the sending
        // is not part of the fill.
        net::C2SEmitter::banghuizhanResultJifenList();
        state.ResumeTiming();
        // Covers the merge, the rows and one rendered frame, since answer() runs the frame itself.
        stack.answer("BanghuiResultListHandler", stack.board);
    }
    // Looks for the first guild's row once the loop is over, so the check adds nothing to the
    // times. If the row is missing, the run is reported as an error instead of a timing.
    if (!view::shownRow(window->_scroll.get(), "score_1"))
        state.SkipWithError("the board rows were not shown");
}
BENCHMARK(BM_BoardOfTwoHundredGuildsToItsFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ReportOfAHundredMatches(benchmark::State& state) {
    Stack stack;
    auto window = ui::WindowManager::getWindowByClass<view::BanghuizhanZhanbaoWindow>();
    window->open();
    stack.runtime.runFrames(1);
    for (auto _ : state) {
        state.PauseTiming();
        net::C2SEmitter::banghuiJifenDetail();
        state.ResumeTiming();
        // The list comes in the same shuffled order each turn, so the input to the sort does not
        // change between turns.
        stack.answer("BanghuiDetailListHandler", stack.matches);
    }
    // The field is tested for null before its text is read. Any text that is not empty passes.
    if (!window->_fnt_zhanbao || window->_fnt_zhanbao->text().empty())
        state.SkipWithError("the report was not shown");
}
BENCHMARK(BM_ReportOfAHundredMatches)->Unit(benchmark::kMillisecond);

}  // namespace
