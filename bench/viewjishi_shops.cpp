// The market's shops over the layer stack, against the 33 ms of one frame
// at 30 fps ("frame_pct" is the share of that frame, in percent): the item
// shop's opening (the panel built, its list filled) with its first frame
// (update and render at 640x960), and the gift-pack panel over 300 items and
// 20 open mystery chests refilled after a bag merge, with its frame.
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/BuyItemModel.h"
#include "models/ItemModel.h"
#include "models/UserModel.h"
#include "net/S2CHanlder.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/jishi/JishiPanels.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Rows = xmldata::test::FixtureTable;

// Times two market panels that are built and put on the stage directly, without the window
// manager. loadTables writes the item and chest tables, initReply gives the player and the
// starting bag, and Stack joins them: it clears shared state, maps the models, stores the reply
// and only then signals that initialisation is complete. Through show and drop a benchmark puts a
// panel on the stage and takes it off again. The shop is built anew in each iteration, whereas the
// gift-pack panel stays up and receives bag changes.
constexpr int kItems = 300;
constexpr int kChests = 20;
// Picked by i % 3, so each type gets 100 of the 300 ordinary items; with the 20 chests, 120 rows
// are of type libao.
const char* const kTypes[] = {"libao", "daoju", "suipian"};

void loadTables() {
    // The tables are shared by the whole process, so those of an earlier benchmark are dropped
    // before new ones are parsed.
    xmldata::XMLDataManager::reset();
    std::vector<Row> items;
    for (int i = 0; i < kItems + kChests; ++i) {
        // Rows 0 to 299 are ordinary items with ids 1000 to 1299; rows 300 to 319 are the chests,
        // ids 1300 to 1319, marked as not buyable.
        const bool chest = i >= kItems;
        // A vip_limit other than 0 needs i to be a multiple of 7 but not of 5: i = 7 gives 2,
        // while i = 35 gives 0 again. Prices run from 10 to 329, and price_type alternates between
        // money for even i and cash for odd i.
        items.push_back({{"id", std::to_string(1000 + i)},
                         {"name", "道具" + std::to_string(i)},
                         {"desc", "道具" + std::to_string(i) + "的说明"},
                         {"type", chest ? "libao" : kTypes[i % 3]},
                         {"buyable", chest ? "0" : "1"},
                         {"vip_limit", i % 7 == 0 ? std::to_string(i % 5) : "0"},
                         {"icon", "item_1001"},
                         {"star", std::to_string(1 + i % 5)},
                         {"price_type", i % 2 ? "cash" : "money"},
                         {"price", std::to_string(10 + i)}});
    }
    xmldata::XMLDataManager::parseXml(Rows(std::move(items)), "item");
    std::vector<Row> chests;
    // These ids must equal those of the last 20 item rows, since the id is what the two tables
    // have in common.
    for (int i = 0; i < kChests; ++i)
        chests.push_back(
            {{"id", std::to_string(1000 + kItems + i)}, {"kaifang", "1"}, {"baoxiang_price", "88"}});
    xmldata::XMLDataManager::parseXml(Rows(std::move(chests)), "huodong_shenmibaoxiang");
}

msg::VossaS2CProto initReply() {
    msg::VossaS2CProto reply;
    msg::UserS2C& user = reply.user.emplace();
    user.vipLevel = 3;
    user.userCash = 100000;
    user.userMoney = 100000;
    std::vector<msg::ItemS2C> items;
    // Every fifth item is owned once: 60 entries, with ids 1000, 1005 and so on up to 1295.
    for (int i = 0; i < kItems; i += 5) items.push_back(msg::ItemS2C{.xid = 1000 + i, .num = 1});
    reply.items = std::move(items);
    return reply;
}

using benchsupport::frameShare;

struct Stack : benchsupport::ViewStack {
    Stack() {
        loadTables();
        // Both singletons outlive a Stack, so they are reset before the models are mapped and the
        // new reply is stored.
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::UserModel>();
        context.modelMap().map<models::ItemModel>();
        context.modelMap().map<models::BuyItemModel>();
        gamevo::GameVOManager::getInstance().setMessage(initReply());
        // Sent after setMessage, so that whoever listens for the end of initialisation finds the
        // player and the bag already in place.
        net::S2CHanlder::instance().initCom_SN.dispatch();
        start();
    }
    // P needs build() and panelContainer(), and must derive from ui::Panel_Base to be given to
    // drop. The caller holds the returned panel and hands it to drop when done.
    template <class P>
    std::shared_ptr<P> show() {
        auto panel = std::make_shared<P>();
        panel->build();
        runtime.stage().addChild(panel->panelContainer());
        return panel;
    }
    // Undoes show in reverse: the container leaves the stage while the panel still has it, then
    // the panel is cleared.
    void drop(const std::shared_ptr<ui::Panel_Base>& panel) {
        runtime.stage().removeChild(*panel->panelContainer());
        panel->clear();
    }
};

void BM_ItemShopOpenFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        auto panel = stack.show<view::Panel_Daoju_JishiScene>();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        stack.drop(panel);
        state.ResumeTiming();
    }
    frameShare(state);
}
BENCHMARK(BM_ItemShopOpenFirstFrame)->Unit(benchmark::kMillisecond);

void BM_GiftPacksRefillAfterABagMerge(benchmark::State& state) {
    Stack stack;
    auto panel = stack.show<view::Panel_Libao_JishiScene>();
    stack.runtime.runFrames(1);
    int count = 1;
    for (auto _ : state) {
        msg::VossaS2CProto reply;
        // Id 1001 is not in the starting bag, so the first iteration brings a new entry. The count
        // then rises with each iteration, 2, 3, 4 and so on, so no message repeats the one before.
        reply.items.emplace().push_back(msg::ItemS2C{.xid = 1001, .num = ++count});
        gamevo::GameVOManager::getInstance().setMessage(reply);
        stack.runtime.runFrames(1);
    }
    stack.drop(panel);
    frameShare(state);
}
BENCHMARK(BM_GiftPacksRefillAfterABagMerge)->Unit(benchmark::kMillisecond);

}  // namespace
