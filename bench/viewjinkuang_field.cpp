// The gold mines: the field opened over the layer stack (its mediator asks
// for the holders) and answered with 25 holders (store merge, 25 new cells),
// then a frame; and the log opened and answered with 200 entries whose texts
// are HTML (sorted, 200 rows, each template filled with escaped names), then
// a frame (update and render at 640x960). Each against the 33 ms of a frame
// at 30 frames a second.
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
#include "models/JinkuangModel.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/support/FakeExchange.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/jinkuang/JinkuangMediators.h"
#include "view/jinkuang/JinkuangWindows.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// Times how two windows redraw when a server reply arrives, with fixture tables and fake exchanges
// in place of game data and network. Stack fills the tables, maps model and mediators, starts the
// view stack, then installs the exchanges and prepares the reply entries once. Both benchmarks
// follow one path: with the clock stopped they open the window and take the newest exchange as its
// request, then they time building the reply, answering it and one frame. The check, the close and
// a further frame are untimed again.
struct Stack : benchsupport::ViewStack {
    Stack() {
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        xmldata::XMLDataManager::parseXml(
            Table({{{"id", "1"}, {"name", "矿区"}, {"type", "1"}, {"rank", "[1,100]"}}}), "jinkuangrukou");
        std::vector<Row> mines;
        // The ids 1 to 25 are the same as the xid values of the holders built below. vip_limit
        // cycles through 1, 2, 3, 0, so mine 4 gets 0 and mine 25 gets 1.
        for (int id = 1; id <= 25; ++id)
            mines.push_back({{"id", std::to_string(id)},
                             {"name", "矿" + std::to_string(id)},
                             {"chanliang", "100"},
                             {"image", "kuang_single"},
                             {"vip_limit", std::to_string(id % 4)},
                             {"type", "1"}});
        xmldata::XMLDataManager::parseXml(Table(mines), "jinkuang");
        xmldata::XMLDataManager::parseXml(
            Table({{{"id", "金矿记录_1"}, {"value", "{0} <font color='#ff0000'>{1}</font>掠夺{2}，剩{3}"}}}),
            "language");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::JinkuangModel>();
        context.mediatorMap().map<view::JinkuangWindow, view::MDI_Jinkuang>();
        context.mediatorMap().map<view::JinkuangLogWindow, view::MDI_JinkuangLog>();
        start();
        model = lightmvc::Context::getInjectInstance<models::JinkuangModel>();
        model->onGameInitComplete();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        for (int id = 1; id <= 25; ++id) {
            msg::XitongkuangS2C held;
            held.xid = id;
            held.name = "<b>玩家" + std::to_string(id) + "</b>";
            held.userId = 20000 + id;
            holders.push_back(held);
        }
        for (int id = 1; id <= 200; ++id) {
            msg::JinkuanglogS2C entry;
            // 37 and 211 share no factor, so the 200 ids are all different and none is 0, yet they
            // are out of step with the rising times: entry 1 gets 37, entry 6 gets 222 % 211 = 11.
            entry.id = (id * 37) % 211;
            entry.time = proto::UInt64::fromValue(1750000000000 + static_cast<std::uint64_t>(id) * 60000);
            // The name carries a tag, an ampersand and the text of a placeholder that the template
            // above also uses, so the fill meets characters that matter both to the markup and to
            // the substitution.
            entry.userName = "<i>玩家" + std::to_string(id) + "</i>&{2}";
            entry.type = 1;
            // Every third entry has 0 here: 66 of the 200 entries, the other 134 have 100.
            entry.money = id % 3 ? 100 : 0;
            entry.lostMoney = 20;
            logs.push_back(entry);
        }
    }
    // Windows are closed first, while the model and the exchanges still exist; the base view stack
    // is torn down only after this body and the members.
    ~Stack() {
        ui::WindowManager::closeAllWindow();
        if (model) model->destory();
        exchanges.reset();
    }
    // Not owned: the pointer comes from the injection context, and stays null until the
    // constructor has looked it up, hence the test in the destructor.
    models::JinkuangModel* model = nullptr;
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    std::vector<msg::XitongkuangS2C> holders;
    std::vector<msg::JinkuanglogS2C> logs;
};

void BM_FieldRedrawnOnAReplyOf25Holders(benchmark::State& state) {
    Stack stack;
    // front() needs a non-empty list, which the single jinkuangrukou row parsed in the constructor
    // is there to provide.
    const auto area = models::JinkuangModel::getJinkuangrukouList().front();
    for (auto _ : state) {
        state.PauseTiming();
        auto window =
            ui::WindowManager::getWindowByClass<view::JinkuangWindow>(ui::WindowParams::whole(area));
        window->open();
        // The index is that of the latest exchange, so nothing else may send a request between
        // open() and this line, and at least one must have been sent, as size() - 1 is unsigned.
        const std::size_t request = stack.exchanges->size() - 1;
        state.ResumeTiming();
        msg::VossaS2CProto reply = nettest::replyOf("GetServerKuangInfoHandler", 1, 1.75e12, 1.6e12);
        // This copies the prepared holders inside the timed part and leaves the originals intact
        // for the next iteration.
        reply.xitongkuangs = stack.holders;
        stack.exchanges->reply(request, reply);
        stack.runtime.runFrames(1);
        state.PauseTiming();
        if (!window->place(view::JinkuangWindow::MaxNum)->child()) {
            // SkipWithError only marks the run as failed; the return is what leaves the loop.
            state.SkipWithError("the 25 cells were not drawn");
            return;
        }
        window->close();
        // Run with the clock stopped, so that work the close leaves to the next frame is not
        // charged to the following iteration.
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FieldRedrawnOnAReplyOf25Holders)->Unit(benchmark::kMillisecond);

void BM_LogOf200HtmlEntriesSortedAndShown(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = ui::WindowManager::getWindowByClass<view::JinkuangLogWindow>();
        window->open();
        const std::size_t request = stack.exchanges->size() - 1;
        state.ResumeTiming();
        msg::VossaS2CProto reply = nettest::replyOf("GetUserInfoKuangHandler", 1, 1.75e12, 1.6e12);
        reply.jinkuanglogs = stack.logs;
        stack.exchanges->reply(request, reply);
        stack.runtime.runFrames(1);
        state.PauseTiming();
        // Counts the entries of the list, not the rows drawn, so it shows that the whole reply was
        // taken in.
        if (window->scroller()->getItemLength() != 200) {
            state.SkipWithError("the 200 entries were not listed");
            return;
        }
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LogOf200HtmlEntriesSortedAndShown)->Unit(benchmark::kMillisecond);

}  // namespace
