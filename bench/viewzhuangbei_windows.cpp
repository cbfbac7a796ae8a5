// The equipment windows over the layer stack, each against the 33 ms that one
// frame has at 30 fps ("frame_pct" is the share of that frame, in percent):
// the equipment window with 150 pieces of each type, its opening (the three
// lists built, the weapons shown) with the first frame (update and render at
// 640x960), then the shown list's reload after one equipment merge with its
// frame; and the refining choice over 300 pieces, one toggle (the choice's
// list reloaded) with its frame.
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
#include "models/CardModel.h"
#include "models/EquipData.h"
#include "models/EquipModel.h"
#include "models/ItemModel.h"
#include "models/UserModel.h"
#include "net/S2CHanlder.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/zhuangbei/EquipLianhuaWindow.h"
#include "view/zhuangbei/MDI_EquipLianhua.h"
#include "view/zhuangbei/MDI_Zhuangbei.h"
#include "view/zhuangbei/ZhuangbeiWindow.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Rows = xmldata::test::FixtureTable;

const char* const kTypes[] = {"wuqi", "yishan", "shoushi"};
const char* const kStats[] = {"atk", "hp", "speed"};

void loadTables() {
    xmldata::XMLDataManager::reset();
    std::vector<Row> kinds;
    for (int k = 0; k < 15; ++k)
        kinds.push_back({{"id", std::to_string(2001 + k)},
                         {"name", "装备" + std::to_string(k)},
                         {"desc", "装备" + std::to_string(k) + "的说明"},
                         {"type", kTypes[k % 3]},
                         {"icon", "equip_2001"},
                         {"star", std::to_string(1 + k % 5)},
                         {kStats[k % 3], "50"},
                         {std::string(kStats[k % 3]) + "_up", "5"},
                         {"xilianshi_price", "3"}});
    xmldata::XMLDataManager::parseXml(Rows(std::move(kinds)), "equip");
    std::vector<Row> levels;
    for (int level = 1; level <= 20; ++level)
        levels.push_back({{"id", std::to_string(level)},
                          {"desc", "+" + std::to_string(level)},
                          {"money_price", std::to_string(500 * level)},
                          {"sell_price", std::to_string(100 * level)},
                          {"star1", "1"},
                          {"star2", "1.2"},
                          {"star3", "1.5"},
                          {"star4", "2"},
                          {"star5", "3"},
                          {"need_lv", std::to_string(level)}});
    xmldata::XMLDataManager::parseXml(Rows(std::move(levels)), "equipEnhance");
    xmldata::XMLDataManager::parseXml(Rows({{{"id", "101"}, {"name", "貂蝉"}, {"star", "3"}}}), "kapai");
    xmldata::XMLDataManager::parseXml(Rows({{{"id", "xilianshi_id"}, {"value", "1004"}}}), "const");
}

// `count` pieces of the three types in turn, one in ten worn by card 1.
msg::EquipS2C piece(int id, int kind, int level, bool worn) {
    msg::EquipS2C e;
    e.id = id;
    e.xid = 2001 + kind;
    e.level = level;
    if (worn) e.cardId = proto::Int64::fromNumber(1);
    e.modifyType = 0;
    return e;
}

msg::VossaS2CProto initReply(int count) {
    msg::VossaS2CProto reply;
    msg::UserS2C user;
    user.userLevel = 20;
    user.userMoney = 100000;
    reply.user = user;
    msg::CardS2C card;
    card.id = proto::Int64::fromNumber(1);
    card.xid = 101;
    card.level = 1;
    card.exp = 0;
    card.modifyType = 0;
    card.wuxing = 1;
    reply.cards.emplace().push_back(card);
    std::vector<msg::EquipS2C> pieces;
    for (int i = 0; i < count; ++i) pieces.push_back(piece(1 + i, i % 15, 1 + i % 20, i % 10 == 0));
    reply.equips = std::move(pieces);
    return reply;
}

using benchsupport::frameShare;

struct Stack : benchsupport::ViewStack {
    explicit Stack(int pieces) {
        loadTables();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::UserModel>();
        context.modelMap().map<models::ItemModel>();
        context.modelMap().map<models::CardModel>();
        context.modelMap().map<models::EquipModel>();
        context.mediatorMap().map<view::ZhuangbeiWindow, view::MDI_Zhuangbei>();
        context.mediatorMap().map<view::EquipLianhuaWindow, view::MDI_EquipLianhua>();
        context.mediatorMap().map<view::EquipLianhuaChooseWindow, view::MDI_EquipLianhuaChoose>();
        gamevo::GameVOManager::getInstance().setMessage(initReply(pieces));
        net::S2CHanlder::instance().initCom_SN.dispatch();
        start();
    }
};

void BM_EquipmentWindow450OpenFirstFrame(benchmark::State& state) {
    Stack stack(450);
    for (auto _ : state) {
        auto window = ui::WindowManager::getWindowByClass<view::ZhuangbeiWindow>();
        window->open();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        if (!window->_tab) {
            state.SkipWithError("the equipment window's mediator did not bind");
            return;
        }
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
    frameShare(state);
}
BENCHMARK(BM_EquipmentWindow450OpenFirstFrame)->Unit(benchmark::kMillisecond);

// One weapon's record refilled (its level up, then back for the next turn)
// and the frame that shows the reloaded weapons.
void BM_EquipmentWindow450ReloadAfterMerge(benchmark::State& state) {
    Stack stack(450);
    ui::WindowManager::getWindowByClass<view::ZhuangbeiWindow>()->open();
    stack.runtime.runFrames(30);
    msg::VossaS2CProto replies[2];
    replies[0].equips.emplace().push_back(piece(4, 0, 5, false));
    replies[1].equips.emplace().push_back(piece(4, 0, 4, false));
    int turn = 0;
    for (auto _ : state) {
        gamevo::GameVOManager::getInstance().setMessage(replies[turn ^= 1]);
        stack.runtime.runFrames(1);
    }
    frameShare(state);
}
BENCHMARK(BM_EquipmentWindow450ReloadAfterMerge)->Unit(benchmark::kMillisecond);

// One toggle of a spare piece in the refining choice over 300 pieces (in,
// then out on the next turn) and the frame of the reloaded list.
void BM_RefiningChoice300Toggle(benchmark::State& state) {
    Stack stack(300);
    view::EquipLianhuaWindow::openNew();
    ui::WindowManager::getWindowByClass<view::EquipLianhuaChooseWindow>(
        ui::WindowParams({{view::EquipLianhuaChooseWindow::AreadyChoose, models::EquipModel::EquipList{}}}))
        ->open();
    stack.runtime.runFrames(30);
    auto* chooser = lightmvc::Context::getInjectInstance<view::MDI_EquipLianhuaChoose>();
    auto* equips = lightmvc::Context::getInjectInstance<models::EquipModel>();
    if (!chooser || !equips) {
        state.SkipWithError("the refining choice's mediator did not bind");
        return;
    }
    const auto spare = equips->getEquipDataById(2);
    bool add = true;
    for (auto _ : state) {
        chooser->onChooseFunc(spare, add);
        add = !add;
        stack.runtime.runFrames(1);
    }
    frameShare(state);
}
BENCHMARK(BM_RefiningChoice300Toggle)->Unit(benchmark::kMillisecond);

}  // namespace
