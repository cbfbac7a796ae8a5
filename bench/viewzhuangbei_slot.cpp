// The card slot's choice and the material sources over the layer stack, each
// against the 33 ms that one frame has at 30 fps ("frame_pct" is the share of
// that frame, in percent): the choice window over 200 weapons, its opening
// (the list of rows built) with the first frame (update and render at
// 640x960); and the material sources of an item that 100 stages drop, its
// opening (the stages ordered, the rows built) with the first frame.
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
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/EquipModel.h"
#include "models/ItemModel.h"
#include "models/MapModel.h"
#include "models/UserModel.h"
#include "net/S2CHanlder.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/meiren/GenghuanChooseWindow.h"
#include "view/meiren/MDI_Genhuan.h"
#include "view/zhuangbei/CailiaoListWindow.h"
#include "view/zhuangbei/MDI_CailiaoList.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Rows = xmldata::test::FixtureTable;

// Ten maps of ten stages give the 100 sources that the second benchmark expects. The check there
// is computed from these two constants, but its name and error text say 100 outright.
constexpr int kMaps = 10;
constexpr int kStagesPerMap = 10;

// Fills the tables that initReply() refers to by id: weapon kinds, enhancement levels, the card,
// maps, stages and the dropped item. An id used in the reply needs its row here.
void loadTables() {
    // The registry is shared by the whole process and both benchmarks build a Stack, so each one
    // starts by clearing the rows of the last.
    xmldata::XMLDataManager::reset();
    std::vector<Row> kinds;
    // Five kinds, ids 2001 to 2005, with 1 to 5 stars. All have the type "wuqi", the one the
    // choice window is opened for, so every piece made from them can be listed.
    for (int k = 0; k < 5; ++k)
        kinds.push_back({{"id", std::to_string(2001 + k)},
                         {"name", "武器" + std::to_string(k)},
                         {"desc", "武器" + std::to_string(k) + "的说明"},
                         {"type", "wuqi"},
                         {"icon", "equip_2001"},
                         {"star", std::to_string(1 + k)},
                         {"atk", "50"},
                         {"atk_up", "5"}});
    xmldata::XMLDataManager::parseXml(Rows(std::move(kinds)), "equip");
    std::vector<Row> levels;
    // Levels 1 to 20 cover each level that initReply() gives a weapon.
    for (int level = 1; level <= 20; ++level)
        levels.push_back({{"id", std::to_string(level)}, {"desc", "+" + std::to_string(level)}});
    xmldata::XMLDataManager::parseXml(Rows(std::move(levels)), "equipEnhance");
    xmldata::XMLDataManager::parseXml(Rows({{{"id", "101"}, {"name", "貂蝉"}, {"star", "3"}}}), "kapai");
    std::vector<Row> maps;
    std::vector<Row> copies;
    for (int m = 1; m <= kMaps; ++m) {
        maps.push_back({{"id", std::to_string(m)}, {"name", "地图" + std::to_string(m)}, {"need_lv", "1"}});
        for (int i = 1; i <= kStagesPerMap; ++i) {
            // The map number sits above the last three digits: map 1 has 1001 to 1010, map 10 has
            // 10001 to 10010. Ids stay distinct as long as a map has fewer than 1000 stages. Each
            // stage drops item 4001, so all of them are sources of it.
            const int id = m * 1000 + i;
            copies.push_back(
                {{"id", std::to_string(id)}, {"name", "关卡" + std::to_string(id)}, {"drop_item", "4001"}});
        }
    }
    xmldata::XMLDataManager::parseXml(Rows(std::move(maps)), "map");
    xmldata::XMLDataManager::parseXml(Rows(std::move(copies)), "copy");
    xmldata::XMLDataManager::parseXml(Rows({{{"id", "4001"},
                                             {"name", "丝绸"},
                                             {"desc", "丝绸的说明"},
                                             {"icon", "item_4001"},
                                             {"star", "2"}}}),
                                      "item");
}

// 200 weapons, one in ten worn by card 1; the first five maps cleared.
msg::VossaS2CProto initReply() {
    msg::VossaS2CProto reply;
    msg::UserS2C user;
    user.userLevel = 20;
    reply.user = user;
    msg::CardS2C card;
    card.id = proto::Int64::fromNumber(1);
    // The xid names the "kapai" row 101, while the id 1 set above is what the worn weapons point
    // to.
    card.xid = 101;
    card.level = 1;
    card.exp = 0;
    card.modifyType = 0;
    card.wuxing = 1;
    reply.cards.emplace().push_back(card);
    std::vector<msg::EquipS2C> pieces;
    for (int i = 0; i < 200; ++i) {
        msg::EquipS2C e;
        e.id = 1 + i;
        // Kinds repeat every five pieces and levels every twenty. Piece 1 is kind 2001 at level 1,
        // piece 8 (i = 7) is kind 2003 at level 8, and each kind gets 40 pieces.
        e.xid = 2001 + i % 5;
        e.level = 1 + i % 20;
        // Twenty pieces are worn: ids 1, 11, 21 and so on to 191. As i is then a multiple of ten,
        // they are all of kind 2001 and at level 1 or 11. On the others cardId stays unset.
        if (i % 10 == 0) e.cardId = proto::Int64::fromNumber(1);
        e.modifyType = 0;
        pieces.push_back(e);
    }
    reply.equips = std::move(pieces);
    std::vector<msg::CopyS2C> copys;
    // Only maps 1 to 5 get records, 50 in all, so the source list mixes 50 stages that have a
    // record with 50 that have none. The ids follow the same formula as the "copy" table.
    for (int m = 1; m <= 5; ++m)
        for (int i = 1; i <= kStagesPerMap; ++i) {
            msg::CopyS2C c;
            c.xid = m * 1000 + i;
            c.status = 1;
            c.count = 0;
            copys.push_back(c);
        }
    reply.copys = std::move(copys);
    return reply;
}

using benchsupport::frameShare;

struct Stack : benchsupport::ViewStack {
    // The order matters. Tables come first, then the shared handler and store are cleared of the
    // last benchmark's state, then models and mediators are mapped. The reply is stored before
    // initCom_SN is dispatched, so whatever answers that signal finds the data in place.
    Stack() {
        loadTables();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::UserModel>();
        context.modelMap().map<models::ItemModel>();
        context.modelMap().map<models::CardModel>();
        context.modelMap().map<models::EquipModel>();
        context.modelMap().map<models::MapModel>();
        context.mediatorMap().map<view::GenghuanChooseWindow, view::MDI_GenghuanChoose>();
        context.mediatorMap().map<view::CailiaoListWindow, view::MDI_CailiaoList>();
        gamevo::GameVOManager::getInstance().setMessage(initReply());
        net::S2CHanlder::instance().initCom_SN.dispatch();
        start();
    }
};

void BM_SlotChoice200WeaponsOpenFirstFrame(benchmark::State& state) {
    Stack stack;
    auto* cards = lightmvc::Context::getInjectInstance<models::CardModel>();
    // Looked up once, before the loop, so the search is not timed. Without a model the card is
    // null.
    const auto card = cards ? cards->getCardDataById(1) : nullptr;
    for (auto _ : state) {
        view::GenghuanChooseWindow::openFor("wuqi", card);
        stack.runtime.runFrames(1);
        state.PauseTiming();
        // openFor() is not asked for the window here, so the opened one is looked up by class, off
        // the clock.
        const auto window = ui::WindowManager::getCurrentOpenedWindowByClass<view::GenghuanChooseWindow>();
        // All 200 weapons must be listed, including the 20 that the card already wears.
        if (!window || window->scroller()->getItemLength() != 200) {
            state.SkipWithError("the choice did not list the 200 weapons");
            return;
        }
        // The close and its frame are untimed, and leave the next turn to open the window afresh.
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
    // Runs once the loop is over and the measured time is complete. A run that ends early with an
    // error skips it.
    frameShare(state);
}
BENCHMARK(BM_SlotChoice200WeaponsOpenFirstFrame)->Unit(benchmark::kMillisecond);

void BM_MaterialSources100StagesOpenFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        // The item id alone is the window's whole parameter, not a named entry. It must be the id
        // that the stages drop, or the list would not reach 100 rows.
        ui::WindowManager::getWindowByClass<view::CailiaoListWindow>(ui::WindowParams::whole(4001))->open();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        const auto window = ui::WindowManager::getCurrentOpenedWindowByClass<view::CailiaoListWindow>();
        // Stages with and without a record both count, so the expected length is all 100 and not
        // the 50 in the reply.
        if (!window || window->_scroll->getItemLength() != kMaps * kStagesPerMap) {
            state.SkipWithError("the sources did not list the 100 stages");
            return;
        }
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
    frameShare(state);
}
BENCHMARK(BM_MaterialSources100StagesOpenFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
