// The bag window with 200 item stacks over the layer stack: its opening
// (the window built, its mediator bound, the list filled) with the first
// frame (update and render at 640x960), and the refill after a sale (the
// reply merged, the list filled again keeping its scroll) with its frame,
// against the 33 ms that one frame has at 30 fps ("frame_pct" is the share
// of that frame, in percent).
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/ItemModel.h"
#include "net/S2CHanlder.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/dongfu/BaoguoWindow.h"
#include "view/dongfu/MDI_BaoguoWindow.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Rows = xmldata::test::FixtureTable;

constexpr int kItems = 200;
const char* const kTypes[] = {"libao", "daoju", "cailiao"};
const char* const kTags[] = {"libao", "exp", "cailiao"};

void loadTables() {
    xmldata::XMLDataManager::reset();
    std::vector<Row> items;
    for (int i = 0; i < kItems; ++i)
        items.push_back({{"id", std::to_string(1000 + i)},
                         {"name", "道具" + std::to_string(i)},
                         {"desc", "道具" + std::to_string(i) + "的说明"},
                         {"type", kTypes[i % 3]},
                         {"tag", kTags[i % 3]},
                         {"icon", "item_1001"},
                         {"star", std::to_string(1 + i % 5)},
                         {"sell_price", "10"},
                         {"sell_type", "money"},
                         {"effect", "{}"}});
    xmldata::XMLDataManager::parseXml(Rows(std::move(items)), "item");
}

// The 200 stacks; the first one held `first` times (0: sold).
msg::VossaS2CProto itemsReply(int first) {
    msg::VossaS2CProto reply;
    std::vector<msg::ItemS2C> items;
    for (int i = 0; i < kItems; ++i) {
        msg::ItemS2C item;
        item.xid = 1000 + i;
        item.num = i == 0 ? first : 1 + i % 4;
        items.push_back(item);
    }
    reply.items = std::move(items);
    return reply;
}

using benchsupport::frameShare;

struct Stack : benchsupport::ViewStack {
    Stack() {
        loadTables();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::ItemModel>();
        context.mediatorMap().map<view::BaoguoWindow, view::MDI_BaoguoWindow>();
        gamevo::GameVOManager::getInstance().setMessage(itemsReply(5));
        net::S2CHanlder::instance().initCom_SN.dispatch();
        start();
    }
};

void BM_BagOpenFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        auto window = ui::WindowManager::getWindowByClass<view::BaoguoWindow>();
        window->open();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        if (!lightmvc::Context::getInjectInstance<view::MDI_BaoguoWindow>()) {
            state.SkipWithError("the bag's mediator did not bind");
            return;
        }
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
    frameShare(state);
}
BENCHMARK(BM_BagOpenFirstFrame)->Unit(benchmark::kMillisecond);

// A sale's reply (the first stack gone, then back for the next turn) and
// the frame that shows the refilled list.
void BM_BagRefillAfterSale(benchmark::State& state) {
    Stack stack;
    ui::WindowManager::getWindowByClass<view::BaoguoWindow>()->open();
    stack.runtime.runFrames(30);
    const msg::VossaS2CProto replies[] = {itemsReply(0), itemsReply(5)};
    int turn = 0;
    for (auto _ : state) {
        gamevo::GameVOManager::getInstance().setMessage(replies[turn ^= 1]);
        stack.runtime.runFrames(1);
    }
    frameShare(state);
}
BENCHMARK(BM_BagRefillAfterSale)->Unit(benchmark::kMillisecond);

}  // namespace
