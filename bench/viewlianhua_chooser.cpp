// The furnace's card chooser over 300 owned cards: open the chooser over the
// layer stack (the cards kept by souls and line-up, sorted by star and level,
// each row's stats computed) and draw its first frame (update and render at
// 640x960); and the filter and sort alone. Against the 33 ms of a frame at 30
// frames a second.
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/ChuzhenModel.h"
#include "models/UserModel.h"
#include "net/S2CHanlder.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/lianhua/LianhuaMediators.h"
#include "view/lianhua/LianhuaWindows.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// Times the card chooser as a whole window and, separately, the function that selects and orders
// its cards. Stack writes ten card kinds, maps the models and the mediator, starts the view stack,
// stores one message with player, cards and line-up, and then signals that initialisation is
// complete. The first benchmark goes through window, mediator and frame; the second passes the
// same models straight to chooserCards. Comparing the two shows how much of an opening is
// selection and sorting.
constexpr int kCards = 300;

struct Stack : benchsupport::ViewStack {
    Stack() {
        std::vector<Row> kinds;
        // Each star from 1 to 5 belongs to two kinds, for example star 2 to kinds 1 and 6. hun is
        // id % 7, so kind 7 is the only one with 0.
        for (int id = 1; id <= 10; ++id)
            kinds.push_back({{"id", std::to_string(id)},
                             {"base_card", std::to_string(id)},
                             {"name", "美人" + std::to_string(id)},
                             {"star", std::to_string(1 + id % 5)},
                             {"lv_max", "60"},
                             {"atk", "100"},
                             {"atk_up", "10"},
                             {"def", "50"},
                             {"hp", "1000"},
                             {"speed", "10"},
                             {"hun", std::to_string(id % 7)},
                             {"lianhua", "500"},
                             {"kapai_touxiang", "touxiang_" + std::to_string(id)},
                             {"kapai_touxiangkuang", "touxiangkuang_1"}});
        xmldata::XMLDataManager::parseXml(Table(kinds), "kapai");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::UserModel>();
        context.modelMap().map<models::CardModel>();
        context.modelMap().map<models::ChuzhenModel>();
        context.mediatorMap().map<view::ChooseLianhuaWindow, view::MDI_ChooseLianhua>();
        start();
        msg::VossaS2CProto init;
        msg::UserS2C user;
        user.userLevel = 30;
        init.user = user;
        std::vector<msg::CardS2C> cards;
        // Kind and level both follow from id, and 10 divides 50, so cards 50 apart agree in both:
        // ids 1, 51, 101, 151, 201 and 251 are all kind 2 at level 2. The sort by star and level
        // therefore meets many ties. Levels run from 1 to 50, below the lv_max of 60, and each
        // kind has 30 cards.
        for (int id = 1; id <= kCards; ++id) {
            msg::CardS2C c;
            c.id = proto::Int64::fromNumber(id);
            c.xid = 1 + id % 10;
            c.level = 1 + id % 50;
            c.exp = 0;
            c.modifyType = 0;
            c.wuxing = 1 + id % 3;
            cards.push_back(c);
        }
        init.cards = cards;
        msg::ChuzhenS2C lineUp;
        // The values 1, 2 and 3 are also the ids of the first three cards built above.
        lineUp.chuzhenData = std::string(R"({"1":"1","2":"2","3":"3"})");
        init.chuzhen = lineUp;
        gamevo::GameVOManager::getInstance().setMessage(init);
        // The signal comes after setMessage, so its listeners can read the cards and the line-up
        // at once.
        net::S2CHanlder::instance().initCom_SN.dispatch();
    }
};

void BM_FurnaceChooserOpenToItsFirstFrame(benchmark::State& state) {
    Stack stack;
    // Declared as ChooseCallback and not with auto, so that the window parameters receive this
    // function type and not the lambda's own type. It does nothing, because the benchmark picks no
    // card.
    const view::ChooseLianhuaWindow::ChooseCallback callback = [](const std::shared_ptr<models::CardData>&) {
    };
    for (auto _ : state) {
        auto window =
            ui::WindowManager::getWindowByClass<view::ChooseLianhuaWindow>(ui::WindowParams::whole(callback));
        window->open();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        // Looked up afresh in each iteration, after the window has opened, and tested for null
        // before its cards are read. An empty list fails the run, as there would be no rows to
        // time.
        const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_ChooseLianhua>();
        if (!mediator || mediator->cards().empty()) {
            state.SkipWithError("the chooser listed no card");
            return;
        }
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FurnaceChooserOpenToItsFirstFrame)->Unit(benchmark::kMillisecond);

// No window is opened here. The references point at the models mapped by Stack, so they are valid
// only while it lives. DoNotOptimize keeps the otherwise unused result from being dropped, and the
// result is microseconds, not milliseconds.
void BM_FurnaceChooserFilterAndSort(benchmark::State& state) {
    Stack stack;
    auto& cards = *lightmvc::Context::getInjectInstance<models::CardModel>();
    auto& lineUp = *lightmvc::Context::getInjectInstance<models::ChuzhenModel>();
    for (auto _ : state)
        benchmark::DoNotOptimize(view::MDI_ChooseLianhua::chooserCards(cards.cardDataArray(), lineUp));
}
BENCHMARK(BM_FurnaceChooserFilterAndSort)->Unit(benchmark::kMicrosecond);

}  // namespace
