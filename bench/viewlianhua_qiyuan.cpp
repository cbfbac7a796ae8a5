// The wish chooser's first opening over 300 owned cards and 300 fragment
// items: the card-fragment relations built (a fresh model each time), the
// cards filtered by the pinned fragments and sorted, the chooser's rows shown
// and a frame rendered at 640x960. Against the 33 ms of a frame at 30 frames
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
#include "models/CardModel.h"
#include "models/QiyuanModel.h"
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
#include "view/lianhua/QiyuanMediators.h"
#include "view/lianhua/QiyuanWindows.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// Times the first opening of the wish chooser, when nothing derived from the tables has been built
// yet. Stack prepares card kinds, fragment items, slots and one owned card of each kind, stores
// them before the view stack starts, and leaves QiyuanModel unmapped. The benchmark replaces that
// model in each iteration with the clock stopped, then times the window's opening and one frame.
// Without the replacement, only the first iteration would pay for building the relations.
constexpr int Kinds = 300;

struct Stack : benchsupport::ViewStack {
    Stack() {
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        // 300 card kinds in chains of three forms, one fragment item per kind.
        std::vector<Row> cards;
        std::vector<Row> items;
        for (int k = 0; k < Kinds; ++k) {
            const int id = 1000 + k;
            cards.push_back({{"id", std::to_string(id)},
                             {"name", "美人" + std::to_string(id)},
                             {"star", std::to_string(1 + k % 5)},
                             {"promote_id", k % 3 == 2 ? "0" : std::to_string(id + 1)},
                             {"lv_max", "60"},
                             {"kapai_touxiang", "touxiang_" + std::to_string(id)}});
            // Item 5000 + k names card 1000 + k in its effect, so item 5000 carries {"1000":10}.
            // This text is what links a fragment to its card.
            items.push_back({{"id", std::to_string(5000 + k)},
                             {"tag", "card_suipian"},
                             {"effect", "{\"" + std::to_string(id) + "\":10}"}});
        }
        xmldata::XMLDataManager::parseXml(Table(cards), "kapai");
        xmldata::XMLDataManager::parseXml(Table(items), "item");
        std::vector<Row> slots;
        for (int id = 1; id <= 10; ++id)
            slots.push_back(
                {{"id", std::to_string(id)}, {"weight", "10"}, {"vip_limit", "0"}, {"kaiqi", "1"}});
        xmldata::XMLDataManager::parseXml(Table(slots), "qiyuan");
        auto& context = lightmvc::Context::getInsance();
        // QiyuanModel is not mapped here, because the benchmark maps a new one in every iteration.
        context.modelMap().map<models::CardModel>();
        context.mediatorMap().map<view::ChooseQiyuanKapaiWindow, view::MDI_ChooseQiyuan>();
        msg::VossaS2CProto init;
        std::vector<msg::CardS2C> owned;
        for (int k = 0; k < Kinds; ++k) {
            msg::CardS2C c;
            // Card ids start at 1, while xid gives the kind, so each of the 300 kinds is owned
            // exactly once. Levels run from 1 to 60 and reach the lv_max of 60, first at k = 59.
            c.id = proto::Int64::fromNumber(1 + k);
            c.xid = 1000 + k;
            c.level = 1 + k % 60;
            c.exp = 0;
            c.modifyType = 0;
            c.wuxing = 1 + k % 3;
            owned.push_back(c);
        }
        init.cards.emplace(std::move(owned));
        // Ten fragments pinned: their cards and evolved forms drop out.
        init.qiyuan = msg::QiyuanS2C{.qiyuanStats = "[5000,5003,5006,5009,5012,5015,5018,5021,5024,5027]"};
        gamevo::GameVOManager::getInstance().setMessage(init);
        start();
        lightmvc::Context::getInjectInstance<models::CardModel>()->onGameInitComplete();
        // Installed for the whole life of the Stack, although the benchmark answers no request.
        exchanges = std::make_unique<nettest::FakeExchanges>();
    }
    ~Stack() { exchanges.reset(); }
    std::unique_ptr<nettest::FakeExchanges> exchanges;
};

void BM_WishChooserFirstOpening(benchmark::State& state) {
    Stack stack;
    // The variable has the same name as the namespace. In models::QiyuanModel the name before ::
    // is looked up among namespaces and types only, so it still means the namespace.
    auto& models = lightmvc::Context::getInsance().modelMap();
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh model: its relations are built on the first lookup.
        models.unmap<models::QiyuanModel>();
        models.map<models::QiyuanModel>();
        lightmvc::Context::getInjectInstance<models::QiyuanModel>()->onGameInitComplete();
        state.ResumeTiming();
        // The braces fix posId as a 32-bit integer in the parameter object. The window is not kept
        // from this call, so it is looked up again after the frame.
        ui::WindowManager::getWindowByClass<view::ChooseQiyuanKapaiWindow>(
            ui::WindowParams(ui::WindowParams::Object{{"posId", std::int32_t{1}}}))
            ->open();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        // Finding the window among the opened ones serves both as the check that it opened and as
        // the handle for closing it.
        const auto window = ui::WindowManager::getCurrentOpenedWindowByClass<view::ChooseQiyuanKapaiWindow>();
        if (!window) {
            state.SkipWithError("the chooser did not open");
            return;
        }
        window->close();
        // Closing and this frame stay outside the time, so the next iteration again starts without
        // an open chooser.
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WishChooserFirstOpening)->Unit(benchmark::kMillisecond);

}  // namespace
