// The mount list over 200 mounts: open the list window over the layer stack
// and draw its first frame (update and render at 640x960), then the refill
// that a merge of one mount record brings (the model's rebuild, the rows
// reloaded) with its frame. Against the 33 ms of a frame at 30 frames a
// second.
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <memory>
#include <string>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/UserModel.h"
#include "models/ZuoqiModel.h"
#include "net/S2CHanlder.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/zuoqi/ZuoqiMediators.h"
#include "view/zuoqi/ZuoqiWindows.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// Sets the size of the list, the length checked at the end, and through its half the mount that
// the refill changes.
constexpr int kMounts = 200;

// Makes one mount record, used both for the first 200 and for the later merges. Everything but the
// level follows from the id, so a second record for the same id changes the level alone.
msg::PetS2C mount(int id, int level) {
    msg::PetS2C p;
    p.id = id;
    // Spreads the mounts over the four "pet" rows: id 1 gives 2, id 3 gives 4, id 4 gives 1. Each
    // row gets 50 of the 200.
    p.xid = 1 + id % 4;
    p.level = level;
    // Only mounts 1 and 2 get a position, equal to their id. Those are also the two ids in the
    // "shoulan" table and in the user's jieshuoLanwei. The other 198 have 0.
    p.posId = id <= 2 ? id : 0;
    p.rate = 0.3;
    p.modifyType = 0;
    return p;
}

struct Stack : benchsupport::ViewStack {
    // Tables are parsed and classes mapped before start(). The reply is merged after it, and the
    // initCom_SN signal comes last, once the user and the mounts are in the store.
    Stack() {
        std::vector<Row> pets;
        for (int id = 1; id <= 4; ++id)
            pets.push_back({{"id", std::to_string(id)},
                            {"name", "坐骑" + std::to_string(id)},
                            {"image", "pet_" + std::to_string(id)},
                            {"icon", "pet_icon_" + std::to_string(id)},
                            {"star", std::to_string(1 + id)},
                            {"desc", "攻击提高n%"},
                            {"wuxing", "[1,2]"},
                            {"atk", "0.05"},
                            {"atk_up", "0.01"},
                            {"fangsheng_num", "3"}});
        xmldata::XMLDataManager::parseXml(Table(pets), "pet");
        std::vector<Row> levels;
        // Ten levels, while the mounts here reach 9 at most, so even the highest has a row for its
        // next level.
        for (int level = 1; level <= 10; ++level)
            levels.push_back({{"id", std::to_string(level)},
                              {"desc", std::to_string(level) + "级"},
                              {"money_price", std::to_string(1000 * level)},
                              {"item_id", "3101"},
                              {"item_num", std::to_string(level)},
                              {"base", "100"}});
        xmldata::XMLDataManager::parseXml(Table(levels), "pet_upgrade");
        xmldata::XMLDataManager::parseXml(Table({{{"id", "1"}, {"level", "5"}, {"cash", "0"}},
                                                 {{"id", "2"}, {"level", "15"}, {"cash", "0"}}}),
                                          "shoulan");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::UserModel>();
        context.modelMap().map<models::ZuoqiModel>();
        context.mediatorMap().map<view::ZuoqiChakanWindow, view::MDI_ZuoqiChakan>();
        start();
        msg::VossaS2CProto init;
        msg::UserS2C user;
        user.userLevel = 30;
        user.jieshuoLanwei = std::string("[1,2]");
        init.user = user;
        std::vector<msg::PetS2C> list;
        // Levels run from 1 to 9 and wrap: mount 8 has 9, mount 9 has 1, mount 200 has 3.
        for (int id = 1; id <= kMounts; ++id) list.push_back(mount(id, 1 + id % 9));
        init.pets = list;
        gamevo::GameVOManager::getInstance().setMessage(init);
        net::S2CHanlder::instance().initCom_SN.dispatch();
    }
};

void BM_MountListOpenToItsFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        // The lookup is repeated on each turn and timed with the opening, since the window was
        // closed at the end of the turn before.
        auto window = ui::WindowManager::getWindowByClass<view::ZuoqiChakanWindow>();
        window->open();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MountListOpenToItsFirstFrame)->Unit(benchmark::kMillisecond);

void BM_MountListRefillAfterAMountMerge(benchmark::State& state) {
    Stack stack;
    auto window = ui::WindowManager::getWindowByClass<view::ZuoqiChakanWindow>();
    // The window stays open for the whole run and has its first frame before the loop, so the
    // opening is not timed and each merge meets a list already on show.
    window->open();
    stack.runtime.runFrames(1);
    int level = 1;
    for (auto _ : state) {
        msg::VossaS2CProto reply;
        // Mount 100 is sent again with a level that cycles 2, 3, up to 9, then 1. Two merges in a
        // row never carry the same level, so each changes the record that the last one left.
        reply.pets = std::vector<msg::PetS2C>{mount(kMounts / 2, 1 + level++ % 9)};
        // Building the small reply, the merge and the frame are all timed, as nothing in this loop
        // pauses the clock.
        gamevo::GameVOManager::getInstance().setMessage(reply);
        stack.runtime.runFrames(1);
    }
    // Checked once, after the loop. The merged id is already in the list, so the record must
    // replace its row: 201 rows would mean it was added, fewer than 200 that rows were dropped.
    if (window->_scroll->getItemLength() != kMounts) state.SkipWithError("the list lost rows");
}
BENCHMARK(BM_MountListRefillAfterAMountMerge)->Unit(benchmark::kMillisecond);

}  // namespace
