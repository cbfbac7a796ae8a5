// The recharge windows: the recharge window's redraw on a player-record fill
// (cash, panels, eight tiers and the cash tree), and the VIP window opening
// with 100 levels to its first frame (update and render at 640x960). Against
// the 33 ms of a frame at 30 frames a second.
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <memory>
#include <string>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/UserModel.h"
#include "models/UserTreeModel.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/jishi/MDI_NewChongzhi.h"
#include "view/jishi/MDI_Vip.h"
#include "view/jishi/NewChongzhiWindow.h"
#include "view/jishi/VipWindow.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// Times two windows that draw from the player's record and from fixture tables, with no request or
// reply involved. Stack parses the tables, maps models and mediators, starts the view stack, then
// puts a first player record into GameVOManager before the two models are told that initialisation
// is complete. One benchmark keeps a single window open and sends it records; the other opens and
// closes its window in each iteration. Both therefore rest on the record that the constructor
// stored.
struct Stack : benchsupport::ViewStack {
    Stack() {
        std::vector<Row> tiers;
        // The rmb values run from 10 to 80 in steps of 10, one for each of the ids 1 to 8.
        for (int k = 1; k <= 8; ++k)
            tiers.push_back({{"id", std::to_string(k)},
                             {"rmb", std::to_string(k * 10)},
                             {"name", "tier" + std::to_string(k)},
                             {"icon", "chongzhi_" + std::to_string(k)},
                             {"add_extra", "5"}});
        xmldata::XMLDataManager::parseXml(Table(tiers), "chongzhi");
        xmldata::XMLDataManager::parseXml(Table({{{"id", "yuanbaoshuItemId"}, {"value", "8"}}}), "const");
        std::vector<Row> levels;
        // cash_limit grows by 100 a level, and the icon name repeats every ten levels, so levels
        // 10 and 100 both name vip0 and the 100 rows use ten names.
        for (int level = 1; level <= 100; ++level)
            levels.push_back({{"id", std::to_string(level)},
                              {"cash_limit", std::to_string(level * 100)},
                              {"icon", "vip" + std::to_string(level % 10)},
                              {"desc1", "privilege " + std::to_string(level)},
                              {"reward_money", "100"}});
        xmldata::XMLDataManager::parseXml(Table(levels), "vip");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<models::UserModel>();
        context.modelMap().map<models::UserTreeModel>();
        context.mediatorMap().map<view::NewChongzhiWindow, view::MDI_NewChongzhi>();
        context.mediatorMap().map<view::VipWindow, view::MDI_Vip>();
        start();
        msg::VossaS2CProto init;
        // emplace() creates the optional record, which the -> accesses on the next lines need.
        init.user.emplace().userCash = 100;
        init.user->vipLevel = 5;
        // 550 lies between the cash_limit of level 5, which is 500, and that of level 6, which is
        // 600, so it agrees with the vipLevel set above.
        init.user->vipExp = 550;
        init.user->chongzhiItemCount = R"({"1":1,"3":2})";
        // An empty record is still a present one: the message carries usertree with its default
        // fields instead of leaving it out.
        init.usertree.emplace();
        gamevo::GameVOManager::getInstance().setMessage(init);
        lightmvc::Context::getInjectInstance<models::UserModel>()->onGameInitComplete();
        lightmvc::Context::getInjectInstance<models::UserTreeModel>()->onGameInitComplete();
    }
};

// The window is opened and drawn once before the loop, so building it is not part of the result.
// No frame is run inside the loop either: the time covers what setMessage does before it returns,
// not rendering.
void BM_RechargeRedrawOnAPlayerFill(benchmark::State& state) {
    Stack stack;
    auto window = ui::WindowManager::getWindowByClass<view::NewChongzhiWindow>();
    window->open();
    stack.runtime.runFrames(1);
    msg::VossaS2CProto fill;
    // Only the cash is set in this record. The first iteration moves it from 100 to 200, and later
    // ones deliver 200 again.
    fill.user.emplace().userCash = 200;
    for (auto _ : state) {
        gamevo::GameVOManager::getInstance().setMessage(fill);
        // Makes the compiler treat the label's pointer as used; the text it shows is not checked.
        benchmark::DoNotOptimize(window->_fnt_cash_num.get());
    }
}
BENCHMARK(BM_RechargeRedrawOnAPlayerFill)->Unit(benchmark::kMillisecond);

// Fetching the window, opening it and drawing the frame are all timed, while the close and its
// frame are not, so each iteration starts with the window closed.
void BM_VipWindowWithAHundredLevelsToItsFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        auto window = ui::WindowManager::getWindowByClass<view::VipWindow>();
        window->open();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VipWindowWithAHundredLevelsToItsFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
