// The friend window with 60 friends of four portraits each over the layer
// stack: its opening (the window built, its mediator bound, the rows filled)
// with the first frame (update and render at 640x960), and the rebuild after
// a gift's reply (the player record merged, the rows filled again) with its
// frame, against the 33 ms that one frame has at 30 fps ("frame_pct" is the
// share of that frame, in percent).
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
#include "models/FriendModel.h"
#include "models/UserModel.h"
#include "net/S2CHanlder.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/dongfu/HaoyouWindow.h"
#include "view/dongfu/MDI_HaoyouWindow.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Rows = xmldata::test::FixtureTable;

constexpr int kFriends = 60;

void loadTables() {
    xmldata::XMLDataManager::reset();
    std::vector<Row> cards;
    for (int id = 101; id <= 104; ++id)
        cards.push_back({{"id", std::to_string(id)},
                         {"name", "卡" + std::to_string(id)},
                         {"kapai_touxiang", "kapai_tx_" + std::to_string(id)},
                         {"kapai_touxiangkuang", "touxiangkuang_1"}});
    xmldata::XMLDataManager::parseXml(Rows(std::move(cards)), "kapai");
    std::vector<Row> levels;
    for (int level = 1; level <= 60; ++level)
        levels.push_back({{"id", std::to_string(level)}, {"exp", "100"}, {"friend", "80"}});
    xmldata::XMLDataManager::parseXml(Rows(std::move(levels)), "level");
    xmldata::XMLDataManager::parseXml(
        Rows({{{"id", "yongqi_lingqu_cishu"}, {"value", "10"}}, {{"id", "vip_yongqi"}, {"value", "6"}}}),
        "const");
}

// The player with the friends whose gifts were collected today.
msg::UserS2C player(const std::string& collected) {
    msg::UserS2C user;
    user.userLevel = 30;
    user.vipLevel = 2;
    user.yongqiSendFriends = collected;
    return user;
}

msg::VossaS2CProto initReply() {
    msg::VossaS2CProto reply;
    reply.user = player("[]");
    std::vector<msg::FriendS2C> friends;
    for (int i = 0; i < kFriends; ++i) {
        msg::FriendS2C f;
        f.uid = 20000 + i;
        f.userName = "好友" + std::to_string(i);
        f.userLevel = 1 + i % 50;
        f.modifyType = 0;
        f.userRank = i % 3 == 0 ? 0 : i;
        f.kapais = std::string(R"({"1":101,"2":102,"3":103,"4":104})");
        friends.push_back(f);
    }
    reply.friends = std::move(friends);
    return reply;
}

using benchsupport::frameShare;

struct Stack : benchsupport::ViewStack {
    Stack() {
        loadTables();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::UserModel>();
        context.modelMap().map<models::FriendModel>();
        context.mediatorMap().map<view::HaoyouWindow, view::MDI_HaoyouWindow>();
        gamevo::GameVOManager::getInstance().setMessage(initReply());
        net::S2CHanlder::instance().initCom_SN.dispatch();
        start();
    }
};

void BM_FriendsOpenFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        auto window = ui::WindowManager::getWindowByClass<view::HaoyouWindow>();
        window->open();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        if (!lightmvc::Context::getInjectInstance<view::MDI_HaoyouWindow>()) {
            state.SkipWithError("the friend window's mediator did not bind");
            return;
        }
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
    frameShare(state);
}
BENCHMARK(BM_FriendsOpenFirstFrame)->Unit(benchmark::kMillisecond);

// A gift's reply (the first friend collected, then not again for the next
// turn) and the frame that shows the rebuilt rows.
void BM_FriendsRebuildAfterGift(benchmark::State& state) {
    Stack stack;
    ui::WindowManager::getWindowByClass<view::HaoyouWindow>()->open();
    stack.runtime.runFrames(30);
    msg::VossaS2CProto replies[2];
    replies[0].user = player("[20000]");
    replies[1].user = player("[]");
    std::size_t turn = 0;
    for (auto _ : state) {
        gamevo::GameVOManager::getInstance().setMessage(replies[turn++ % 2]);
        stack.runtime.runFrames(1);
    }
    frameShare(state);
}
BENCHMARK(BM_FriendsRebuildAfterGift)->Unit(benchmark::kMillisecond);

}  // namespace
