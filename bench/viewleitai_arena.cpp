// The arena: the scene opened over the layer stack (it asks for the arena),
// the reply of 20 opponents with five heads each answered (store merge, the
// rows by rank, the list's visible rows and their portraits) and its first
// frame (update and render at 640x960); and the chest list of 100 bands
// opened with its first frame. Against the 33 ms of a frame at 30 frames a
// second.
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
#include "models/LeitaiModel.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/leitai/LeitaiMediators.h"
#include "view/leitai/LeitaiWindows.h"
#include "view/leitai/Wnd_LeitaiScene.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;
using Scenes = ui::WindowManager_New;

// Times the arena scene as it takes in a reply, and the chest list as it opens from its table
// alone. One clock value ties the data together: it starts the TimerModel, offsets the record's
// times and goes into the reply. Stack parses the tables, starts the view stack, initialises the
// models, registers the scene under its window key, installs the fake exchanges and builds the
// record and opponents. The scene is opened by key through WindowManager_New, the list by class
// through WindowManager. A double holds this value exactly, so the casts to an integer lose
// nothing.
constexpr double kNow = 1.75e12;

struct Stack : benchsupport::ViewStack {
    Stack() {
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        std::vector<Row> cards;
        // The ids 101 to 105 are the ones that the opponents' kapais text names below, so each
        // head finds its row.
        for (int id = 101; id <= 105; ++id)
            cards.push_back({{"id", std::to_string(id)},
                             {"name", "美人" + std::to_string(id)},
                             {"kapai_touxiang", "kapai_tx_" + std::to_string(id)},
                             {"kapai_touxiangkuang", "touxiangkuang_1"}});
        xmldata::XMLDataManager::parseXml(Table(cards), "kapai");
        std::vector<Row> bands;
        // The ids go up in tens, from 10 to 1000, and the same number is written into desc.
        for (int id = 1; id <= 100; ++id)
            bands.push_back({{"id", std::to_string(id * 10)},
                             {"name", "宝箱" + std::to_string(id)},
                             {"desc", "第" + std::to_string(id * 10) + "名"},
                             {"box_font_color", "16711680"},
                             {"box_image", "rank_box_1"}});
        xmldata::XMLDataManager::parseXml(Table(bands), "rank");
        xmldata::XMLDataManager::parseXml(Table({{{"id", "leitai_qizhi_num"}, {"value", "1"}},
                                                 {{"id", "fight_time_unit"}, {"value", "60"}}}),
                                          "const");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<models::LeitaiModel>();
        context.mediatorMap().map<view::LeitaiWindow, view::MDI_Leitai>();
        start();
        // The clock is set before the arena model is told that initialisation is complete, and
        // from the same kNow that the record's times are counted from.
        lightmvc::Context::getInjectInstance<net::TimerModel>()->init(kNow);
        lightmvc::Context::getInjectInstance<models::LeitaiModel>()->onGameInitComplete();
        // The scene class is registered under this key before any benchmark calls openWindow with
        // it.
        Scenes::addNewWidowPool<view::Wnd_LeitaiScene>(Scenes::LeitaiSceneWindow);
        exchanges = std::make_unique<nettest::FakeExchanges>();
        // Both times lie after kNow, by 600000 and by 7200000, so neither has been reached when
        // the clock starts.
        record.lenqueTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kNow) + 600000);
        record.fafangTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kNow) + 7200000);
        record.myRank = 120;
        record.tiaozhanCount = 0;
        record.lastRank = 120;
        record.baoxiangStatus = 1;
        for (int i = 0; i < 20; ++i) {
            msg::LeitaipersionS2C p;
            p.uid = 20000 + i;
            p.userName = "对手" + std::to_string(i);
            p.userLevel = 30;
            // Ranks fall from 100 to 81 as i rises, so the opponents arrive in the reverse of
            // ascending rank and listing them by rank has to reorder them. The player's own rank,
            // 120, lies outside this range.
            p.userRank = 100 - i;
            // All 20 opponents have the same five cards: 100 heads are drawn from only five
            // portrait names.
            p.kapais = std::string(R"({"1":101,"2":102,"3":103,"4":104,"5":105})");
            opponents.push_back(p);
        }
    }
    // Releases the exchanges before the other members and before the base view stack.
    ~Stack() { exchanges.reset(); }
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    msg::LeitaiS2C record;
    std::vector<msg::LeitaipersionS2C> opponents;
};

// Opening the scene is left out of the time, since it happens while the clock is stopped. Measured
// are the copy of the record and the opponents into the reply, the answer and one frame.
void BM_ArenaReplyOfTwentyOpponentsToTheFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        state.PauseTiming();
        // openWindow hands back a more general type. The cast gives null if the window is not this
        // scene, and the result is not used until the test after the frame.
        auto scene = std::dynamic_pointer_cast<view::Wnd_LeitaiScene>(
            Scenes::getInstance().openWindow(Scenes::LeitaiSceneWindow));
        // Takes the newest exchange to be the scene's request, so it has to be read directly after
        // the opening.
        const std::size_t request = stack.exchanges->size() - 1;
        state.ResumeTiming();
        msg::VossaS2CProto reply = nettest::replyOf("GetLeitaiHandler", 1, kNow, 1.6e12);
        reply.leitai = stack.record;
        reply.leitaipersions = stack.opponents;
        stack.exchanges->reply(request, reply);
        stack.runtime.runFrames(1);
        state.PauseTiming();
        // The order matters: the scene and its scroller are tested for null before the length is
        // read.
        if (!scene || !scene->scroller() || scene->scroller()->getItemLength() != 20) {
            state.SkipWithError("the opponents were not listed");
            return;
        }
        scene->closeWindow();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArenaReplyOfTwentyOpponentsToTheFirstFrame)->Unit(benchmark::kMillisecond);

// No reply is needed here, since the bands come from the rank table. The opening itself is timed,
// unlike in the arena benchmark.
void BM_ChestListOfAHundredBandsOpened(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        auto list = ui::WindowManager::getWindowByClass<view::LeitaiWindow>();
        list->open();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        // A list of another length would make the time meaningless, so the run is marked as failed
        // and left.
        if (list->scroller()->getItemLength() != 100) {
            state.SkipWithError("the bands were not listed");
            return;
        }
        list->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChestListOfAHundredBandsOpened)->Unit(benchmark::kMillisecond);

}  // namespace
