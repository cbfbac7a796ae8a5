// The world bosses: the boss model's time-window checks over the boss table,
// the boss list opened to its first frame (pages built, the boss data asked
// for and answered, update and render at 640x960), and one second of the
// attack window over the list (30 frames of countdowns and renders). Against
// the 33 ms of a frame at 30 frames a second.
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <memory>
#include <string>
#include <vector>

#include "gamevo/BosstiaozhanVO.h"
#include "gamevo/GameVOManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/BossModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/LocalTime.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/boss/BossMediators.h"
#include "view/boss/BossWindows.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

// Milliseconds. It just picks a day; the hour and minute are set in Stack through timeOfDayOn.
constexpr std::int64_t kSomeDay = 1700000000000;

void table(const std::string& name, const std::string& rows) {
    // The root element is added here, so callers pass bare nodes. The rows go in as they are and
    // must already be well-formed XML.
    xmldata::XmlTableSource source("<root>" + rows + "</root>");
    xmldata::XMLDataManager::parseXml(source, name);
}

msg::BosstiaozhanS2C record(std::int32_t xid) {
    msg::BosstiaozhanS2C b;
    b.xid = xid;
    // Agrees with the boss table for the two ids asked for, 1 and 2.
    b.monsterId = xid == 2 ? 60101 : 60100;
    // Set against the hp in the monster table, this is 60 percent for boss 1 (of 1000000) and 40
    // percent for boss 2 (of 1500000).
    b.curBossXueliang = 600000;
    b.teshuCards = "[1,2,3,4,5,6]";
    // A JSON list kept as text, like teshuCards above; the raw string spares escaping its quotes.
    b.lastRank3 = R"(["赵云","马超","黄忠"])";
    b.lastKill = "关羽";
    b.curUserAtkXueliang = 120000;
    b.curRank = 2;
    b.lastUserRank = 2;
    b.rankJiangliId = 2;
    b.hurtBuff = 0.1;
    // Zero lies far before the clock's time, so neither of these two fields points to a moment
    // still to come.
    b.tiaozhanLenque = proto::UInt64::fromValue(0);
    b.guwuMoneyLengque = proto::UInt64::fromValue(0);
    return b;
}

struct Stack : benchsupport::ViewStack {
    Stack() {
        // Set before the clock, because 12:10 is worked out in this zone. The result then does not
        // depend on the zone of the machine. The destructor restores it.
        rt::LocalTime::setTimeZone("Asia/Shanghai");
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        // With the clock at 12:10, the span of row 1 (12:00 to 12:30) holds the current time and
        // the three evening spans do not. Row 2 gives its start without seconds, so both ways of
        // writing a time are read.
        table("boss",
              R"(<node id="1" name="吕布" monster="60100" start_time="12:00:00" end_time="12:30:00"/>)"
              R"(<node id="2" name="董卓" monster="60101" start_time="20:00" end_time="20:30:00"/>)"
              R"(<node id="3" name="张角" monster="60100" start_time="21:00:00" end_time="21:30:00"/>)"
              R"(<node id="4" name="袁绍" monster="60101" start_time="22:00:00" end_time="22:30:00"/>)");
        table("monster", R"(<node id="60100" name="吕布" hp="1000000" lv="80" monster="boss_lvbu"/>)"
                         R"(<node id="60101" name="董卓" hp="1500000" lv="70" monster="boss_dongzhuo"/>)");
        table("const",
              R"(<node id="boss_money" value="5000"/><node id="boss_cash" value="20"/>)"
              R"(<node id="boss_jiacheng_shangxian" value="0.5"/><node id="boss_cd_cost" value="10"/>)"
              R"(<node id="shanghai_xishu_1" value="0.3"/><node id="shanghai_xishu_2" value="0.2"/>)"
              R"(<node id="shanghai_xishu_3" value="0.1"/>)");
        table("language",
              R"(<node id="排名" value="第{0}名"/><node id="挑战开启时间" value="每日{0}开启"/>)");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<models::BossModel>();
        // Plain pointers that Stack uses but does not own; it never deletes them.
        clock = lightmvc::Context::getInjectInstance<net::TimerModel>();
        model = lightmvc::Context::getInjectInstance<models::BossModel>();
        model->onGameInitComplete();
        context.mediatorMap().map<view::BossWindow, view::MDI_Boss>();
        context.mediatorMap().map<view::BossAtkWindow, view::MDI_BossAtk>();
        // The clock stands at 12:10 before start() and before a window opens, so nothing on screen
        // is built with an unset time.
        clock->init(static_cast<double>(rt::LocalTime::timeOfDayOn(kSomeDay, 12, 10, 0, 0)));
        start();
        exchanges = std::make_unique<nettest::FakeExchanges>();
    }
    // The windows are closed first, and a frame is run while the exchanges still exist. After that
    // the exchanges go. The cached xid and the time zone belong to no Stack and would carry over
    // into the next benchmark, so they are put back by hand.
    ~Stack() {
        ui::WindowManager::closeAllWindow();
        runtime.runFrames(1);
        exchanges.reset();
        models::BossModel::cacheXid = 0;
        rt::LocalTime::restoreTimeZone();
    }
    // Answers the newest request (the list's) with the records of bosses 1 and 2.
    void answerBossData() {
        // Without a request there is nothing to answer, and size() - 1 would wrap round to a huge
        // index.
        if (exchanges->size() == 0) return;
        const std::size_t request = exchanges->size() - 1;
        // Takes the handler name from the request itself, so callers need not pass one. No frame
        // is run here; each caller runs its own.
        msg::VossaS2CProto reply =
            nettest::replyOf(exchanges->request(request).req, 1, clock->serverTime(), 1.6e12);
        // The table has four bosses but the reply has records for two, so bosses 3 and 4 are
        // listed without one.
        reply.bosstiaozhans = std::vector<msg::BosstiaozhanS2C>{record(1), record(2)};
        exchanges->reply(request, reply);
    }
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    net::TimerModel* clock = nullptr;
    models::BossModel* model = nullptr;
};

// The checks a boss page and the home marker run: every boss's window, the
// first open boss, and the challenge check of a stored record.
void BM_BossTimeWindowChecks(benchmark::State& state) {
    Stack stack;
    auto list = ui::WindowManager::getWindowByClass<view::BossWindow>();
    // The list is opened for its request: the answer to it brings the record that the challenge
    // check below needs.
    list->open();
    stack.answerBossData();
    stack.runtime.runFrames(1);
    const auto vo = stack.model->getBossVoByXid(1);
    // Tested before the loop, since the loop dereferences vo.
    if (!vo) {
        state.SkipWithError("the boss record was not stored");
        return;
    }
    for (auto _ : state) {
        int open = 0;
        // Covers the four ids of the boss table. One span holds 12:10, so a correct count is 1.
        for (std::int32_t xid = 1; xid <= 4; ++xid) open += stack.model->isInTiaozanTime(xid) ? 1 : 0;
        // Keeps the compiler from dropping checks whose results are not used.
        benchmark::DoNotOptimize(open);
        benchmark::DoNotOptimize(stack.model->getSuitableBossXid());
        benchmark::DoNotOptimize(stack.model->couldTiaozhanBoss(*vo));
    }
}
// No unit is given, so the times come out in nanoseconds, the library's default. No frame runs
// inside the loop.
BENCHMARK(BM_BossTimeWindowChecks);

void BM_BossListFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        auto window = ui::WindowManager::getWindowByClass<view::BossWindow>();
        window->open();
        // Answered between the opening and the frame, so the merge of the records counts in the
        // measured time.
        stack.answerBossData();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        if (!lightmvc::Context::getInjectInstance<view::MDI_Boss>()) {
            // After an error is reported the function has to leave the loop itself, hence the
            // return.
            state.SkipWithError("the list's mediator did not bind");
            return;
        }
        window->close();
        // One untimed frame after the close, so that work left over from it does not fall into the
        // next turn's time.
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BossListFirstFrame)->Unit(benchmark::kMillisecond);

// A second (30 frames) of the attack window over the list: its opening, the
// per-second texts, bar and countdowns, and each frame's render.
void BM_BossAttackWindowOneSecond(benchmark::State& state) {
    Stack stack;
    auto list = ui::WindowManager::getWindowByClass<view::BossWindow>();
    // The list stays open for the whole run, so the attack window is measured with it underneath.
    list->open();
    stack.answerBossData();
    stack.runtime.runFrames(1);
    const auto vo = stack.model->getBossVoByXid(1);
    if (!vo) {
        state.SkipWithError("the boss record was not stored");
        return;
    }
    for (auto _ : state) {
        // The same record is handed over each turn, under the name bossVo.
        auto attack =
            ui::WindowManager::getWindowByClass<view::BossAtkWindow>(ui::WindowParams({{"bossVo", vo}}));
        attack->open();
        // Thirty frames make one result, so the limit to hold it against is 30 x 33 = 990 ms. A
        // result of 330 ms means 11 ms a frame, with the opening spread over them.
        stack.runtime.runFrames(30);
        state.PauseTiming();
        attack->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BossAttackWindowOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace
