// The world chat panel over 300 stored lines: a reply with one more line
// (store merge, the change signal, the records rebuilt from their JSON and
// sorted, the list refilled and moved to its newest line), then a frame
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
#include "models/ChatModel.h"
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
#include "view/liaotian/LiaotianWindow.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// Serves three ends: the number of lines stored, the modulus that shuffles their ids, and the
// floor in the check after the loop. Keep it free of the factor 7, or the shuffle repeats some ids
// and misses others.
constexpr int kStoredLines = 300;

// Glues the JSON record by hand around the id. The speaker repeats every 40 ids while the text
// does not: ids 1 and 41 both give uid 20001, but different sentences. The time is the same in
// every line, so it cannot tell their order; the id can.
msg::ChatS2C lineOf(int id) {
    msg::ChatS2C line;
    line.chatInfo = R"({"level":30,"name":"玩家)" + std::to_string(id % 40) +
                    R"(","time":1700000000000,"uid":)" + std::to_string(20000 + id % 40) +
                    R"(,"vip":3,"info":"第)" + std::to_string(id) +
                    R"(句话，有人一起打魔女塔吗？","zoneId":1})";
    line.modifyType = 1;
    line.id = proto::UInt64::fromValue(static_cast<std::uint64_t>(id));
    return line;
}

// Tables, model and mediator are in place before start(), and the fake exchanges exist before the
// window opens.
struct Stack : benchsupport::ViewStack {
    Stack() {
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        xmldata::XMLDataManager::parseXml(Table({{{"id", "liaotian_costItemId"}, {"value", "1007"}},
                                                 {{"id", "liaotian_cost"}, {"value", "1"}},
                                                 {{"id", "Banghui_liaotian_hongchun"}, {"value", "1"}}}),
                                          "const");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::ChatModel>();
        context.mediatorMap().map<view::LiaotianWindow, view::MDI_Liaotian>();
        start();
        lightmvc::Context::getInjectInstance<models::ChatModel>()->onGameInitComplete();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        // Stored out of their order, as replies bring them.
        msg::VossaS2CProto stored;
        auto& lines = stored.chats.emplace();
        // Steps through the ids by 7: 1, 8, 15 and so on, until i = 43 gives 301 % 300 + 1 = 2. As
        // 7 and 300 share no factor, each id from 1 to 300 comes up exactly once.
        for (int i = 0; i < kStoredLines; ++i) lines.push_back(lineOf(1 + (i * 7) % kStoredLines));
        gamevo::GameVOManager::getInstance().setMessage(stored);
        window = ui::WindowManager::getWindowByClass<view::LiaotianWindow>();
        window->open();
        // Run here so that the cost of opening stays out of the timed loop.
        runtime.runFrames(2);
    }
    // Drops the exchanges before the window pointer; left to the members' reverse order, the
    // window would go first.
    ~Stack() { exchanges.reset(); }
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    std::shared_ptr<view::LiaotianWindow> window;
};

void BM_WorldPanelANewLineAndAFrame(benchmark::State& state) {
    Stack stack;
    // The first id past the stored ones, 301, so a reply adds a line and does not repeat one.
    int next = kStoredLines + 1;
    for (auto _ : state) {
        msg::VossaS2CProto reply;
        reply.chats.emplace().push_back(lineOf(next++));
        gamevo::GameVOManager::getInstance().setMessage(reply);
        stack.runtime.runFrames(1);
    }
    auto* chat = lightmvc::Context::getInjectInstance<models::ChatModel>();
    // A floor, not an equality, since the passes add lines to the 300 stored ones.
    if (!chat || chat->chatDataArray().size() < static_cast<std::size_t>(kStoredLines))
        state.SkipWithError("the lines were not listed");
}
BENCHMARK(BM_WorldPanelANewLineAndAFrame)->Unit(benchmark::kMillisecond);

}  // namespace
