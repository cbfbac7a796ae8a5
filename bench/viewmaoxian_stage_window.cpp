// The adventure stage window over the layer stack, on a chapter of 10
// middle stages with 10 small stages each and a record per middle stage:
// opening it (the mediator lists the middle stages, selects the furthest
// and lists its small stages with their entrance) up to its first frame
// (update and render at 640x960), and the refresh the wheel asks for (the
// small stages relisted in place) with its frame, against the 33 ms that
// one frame has at 30 fps ("frame_pct" is the share of that frame, in
// percent).
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/CoreViewEvent.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/MaoxianModel.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/Registration.h"
#include "view/maoxian/MDI_Maoxian2.h"
#include "view/maoxian/Maoxian2Window.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Rows = xmldata::test::FixtureTable;

constexpr int kMiddles = 10;
constexpr int kSmalls = 10;

void loadTables() {
    std::vector<Row> middles, smalls;
    for (int m = 1; m <= kMiddles; ++m) {
        middles.push_back({{"id", std::to_string(m)},
                           {"tag", "1"},
                           {"name1", "章"},
                           {"desc1", "第一章"},
                           {"desc2", "d"},
                           {"name2", "中关" + std::to_string(m)}});
        for (int s = 0; s < kSmalls; ++s)
            smalls.push_back({{"id", std::to_string(m * 100 + s)},
                              {"tag", std::to_string(m)},
                              {"step", "3"},
                              {"cost_yongqi", "2"},
                              {"reward_base_exp", "10"},
                              {"reward_base_money", "100"}});
    }
    xmldata::XMLDataManager::parseXml(Rows(std::move(middles)), "map_maoxian");
    xmldata::XMLDataManager::parseXml(Rows(std::move(smalls)), "copy_maoxian");
}

// Every middle stage cleared but the last, which is on its fifth small stage.
msg::VossaS2CProto records() {
    msg::VossaS2CProto reply;
    std::vector<msg::MaoxianS2C> list;
    for (int m = 1; m <= kMiddles; ++m) {
        const bool last = m == kMiddles;
        msg::MaoxianS2C r;
        r.tag = m;
        r.flag = last ? 0 : 1;
        r.currentGuanka = m * 100 + (last ? 4 : kSmalls - 1);
        r.currentAccount = 1;
        list.push_back(r);
    }
    reply.maoxians = std::move(list);
    return reply;
}

struct Stack : benchsupport::ViewStack {
    Stack() {
        rt::ClipLibrary::setRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "assets" / "clips");
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        xmldata::XMLDataManager::reset();
        loadTables();
        gamevo::GameVOManager::getInstance().setMessage(records());
        auto& context = lightmvc::Context::getInsance();
        view::mapCommonMediators(context.mediatorMap());
        context.mediatorMap().map<view::Maoxian2Window, view::MDI_Maoxian2>();
        context.modelMap().map<models::MaoxianModel>();
        lightmvc::Context::getInjectInstance<models::MaoxianModel>()->initGuanka();
        start();
    }
};

using benchsupport::frameShare;

std::shared_ptr<view::Maoxian2Window> openStages() {
    auto window = ui::WindowManager::getWindowByClass<view::Maoxian2Window>(ui::WindowParams({{"bid", 1}}));
    window->open();
    return window;
}

void BM_StageWindowOpenFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        auto window = openStages();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
    frameShare(state);
}
BENCHMARK(BM_StageWindowOpenFirstFrame)->Unit(benchmark::kMillisecond);

void BM_StageWindowRefreshFrame(benchmark::State& state) {
    Stack stack;
    auto window = openStages();
    // The entrance of the small stages is over.
    stack.runtime.runFrames(60);
    for (auto _ : state) {
        core::CoreViewEvent refresh(core::CoreViewEvent::RefreshWindow,
                                    {{"windowType", std::type_index(typeid(view::Maoxian2Window))}});
        lightmvc::Context::getInsance().viewDispatcher().dispatchEvent(refresh);
        stack.runtime.runFrames(1);
    }
    frameShare(state);
    window->close();
}
BENCHMARK(BM_StageWindowRefreshFrame)->Unit(benchmark::kMillisecond);

}  // namespace
