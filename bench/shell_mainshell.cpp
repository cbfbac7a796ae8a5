// The main shell as the player sees it at 640x960, against the 33 ms of a
// frame at 30 frames a second: one frame (update and render) of the home
// scene under the three bars with the VIP window open over it; one tab switch
// (the open scene closed, the next one built and opened, its first frame
// rendered) back and forth between the heroines and the market; one home
// frame with a notice crossing the ticker and the carousel sliding; and the
// opening of the home scene (built, first refresh, first frame rendered).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "gamevo/GameVOManager.h"
#include "global/KWBaseData.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "lightmvc/ViewAssemble.h"
#include "messages/VossaS2CProto.h"
#include "models/BossModel.h"
#include "models/BroadMessageModel.h"
#include "models/ChatModel.h"
#include "models/DailyquestModel.h"
#include "models/EquipModel.h"
#include "models/GonghuiModel.h"
#include "models/ItemModel.h"
#include "models/JinkuangModel.h"
#include "models/MailModel.h"
#include "models/RewardModel.h"
#include "models/UserModel.h"
#include "models/UserTreeModel.h"
#include "models/XuanxiuModel_V2.h"
#include "models/ZuoqiModel.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "shell/StartupHooks.h"
#include "ui/Button.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/PageController.h"
#include "ui/TabBarScene.h"
#include "ui/UiLayer.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "util/SwitchManager.h"
#include "view/dongfu/BroadCastView.h"
#include "view/dongfu/Wnd_DongfuScene.h"
#include "view/jishi/MDI_Vip.h"
#include "view/jishi/VipWindow.h"
#include "view/mainui/MDI_UiLayer.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

// The dev data's tables, as the loading screen leaves them.
void loadDevData() {
    const std::filesystem::path dir = std::filesystem::path(CLIENT_SOURCE_DIR) / "assets" / "devdata";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".xml") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        xmldata::XMLDataManager::parseXml(xmldata::XmlTableSource(bytes.str()), entry.path().stem().string());
    }
}

msg::UserS2C player() {
    msg::UserS2C u;
    u.userLevel = 9;
    u.userExp = 3000;
    u.userMoney = 50000;
    u.userCash = 500;
    u.currentTili = 80;
    u.tiliLimit = 100;
    u.currentFlag = 2;
    u.flagLimit = 10;
    u.vipLevel = 2;
    u.step = 1041;
    u.jieshuoLanwei = "[1]";
    u.yongqiSendFriends = "[]";
    u.chongzhiItemCount = "{}";
    return u;
}

void mapHomeModels(lightmvc::Context& context) {
    auto& m = context.modelMap();
    m.map<net::TimerModel>();
    m.map<models::UserTreeModel>();
    m.map<models::RewardModel>();
    m.map<models::ItemModel>();
    m.map<models::EquipModel>();
    m.map<models::ZuoqiModel>();
    m.map<models::BroadMessageModel>();
    m.map<models::ChatModel>();
    m.map<models::BossModel>();
    m.map<models::JinkuangModel>();
    m.map<models::DailyquestModel>();
    m.map<models::MailModel>();
    m.map<models::XuanxiuModel_V2>();
    m.map<models::GonghuiModel>();
}

// The game entered: layers up, the player's record in, the shell bound and
// the home scene open.
struct Shell {
    Shell() : runtime(rt::RuntimeOptions{640, 960}) {
        rt::ClipLibrary::setRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "assets" / "clips");
        loadDevData();
        shell::installStartupHooks();
        global::KWBaseData::userName = "云游仙客";
        // A fresh process: the shell opens home on its first bind.
        view::MDI_UiLayer::isInit = true;
        ui::initDisplayStack(runtime.stage());
        runtime.attachRenderer(std::make_shared<rt::Renderer>(640, 960));
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::UserModel>();
        mapHomeModels(context);
        context.mediatorMap().map<ui::UiLayer, view::MDI_UiLayer>();
        context.mediatorMap().map<view::VipWindow, view::MDI_Vip>();
        msg::VossaS2CProto reply;
        reply.user = player();
        msg::UsertreeS2C tree;
        tree.usableTreeCount = 5;
        reply.usertree = tree;
        reply.rewards = msg::RewardsS2C{};
        reply.extrdata = msg::ExtrdataS2C{};
        reply.dailyquest = msg::DailyquestS2C{};
        gamevo::GameVOManager::getInstance().setMessage(reply);
        net::S2CHanlder::instance().initCom_SN.dispatch();
        lightmvc::ViewAssemble::bindMediator(*ui::LayerController::instance().uiLayer());
        runtime.runFrames(30);
    }
    ~Shell() {
        ui::WindowManager::closeAllWindow();
        ui::WindowManager_New::getInstance().clear();
        ui::LayerController::instance().clear();
        lightmvc::Context::getInsance().modelMap().unmap<models::BroadMessageModel>();
        if (auto* model = lightmvc::Context::getInjectInstance<models::UserModel>()) model->destory();
        ui::LayerController::reset();
        ui::WindowManager::reset();
        ui::WindowManager_New::reset();
        lightmvc::Context::reset();
        gamevo::GameVOManager::getInstance().reset();
        net::S2CHanlder::resetInstance();
        xmldata::XMLDataManager::reset();
        util::SwitchManager::reset();
        rt::ClipLibrary::reset();
    }
    ui::TabBarScene& tabs() { return *ui::LayerController::instance().uiLayer()->tab_bar(); }
    // A tap on the button as the player gives it: press and release.
    void tap(const ui::Button& button) {
        const rt::Rectangle b = button.getBounds(&runtime.stage());
        runtime.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        runtime.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    rt::Runtime runtime;
};

void BM_MainShellFrame(benchmark::State& state) {
    Shell shell;
    ui::WindowManager::getWindowByClass<view::VipWindow>()->open();
    shell.runtime.runFrames(30);
    if (!ui::WindowManager_New::getInstance().getCurrentWindowOpened(
            ui::WindowManager_New::DongfuSceneWindow) ||
        !ui::WindowManager::hasWindowOpen()) {
        state.SkipWithError("the home scene or the VIP window is not shown");
        return;
    }
    for (auto _ : state) shell.runtime.runFrames(1);
}
BENCHMARK(BM_MainShellFrame)->Unit(benchmark::kMillisecond);

void BM_TabSwitch(benchmark::State& state) {
    Shell shell;
    bool meiren = true;
    for (auto _ : state) {
        // The tap and the frame that delivers it: the switch runs inside it.
        shell.tap(meiren ? *shell.tabs().btn_meiren() : *shell.tabs().btn_jishi());
        shell.runtime.runFrames(1);
        meiren = !meiren;
    }
    const auto& scenes = ui::WindowManager_New::getInstance();
    if (!scenes.getCurrentWindowOpened(meiren ? ui::WindowManager_New::JishiSceneWindow
                                              : ui::WindowManager_New::MeirenSceneWindow))
        state.SkipWithError("the tabs did not switch the scenes");
}
BENCHMARK(BM_TabSwitch)->Unit(benchmark::kMillisecond);

std::shared_ptr<view::Wnd_DongfuScene> home() {
    return std::dynamic_pointer_cast<view::Wnd_DongfuScene>(
        ui::WindowManager_New::getInstance().getCurrentWindowOpened(
            ui::WindowManager_New::DongfuSceneWindow));
}

void BM_HomeFrame(benchmark::State& state) {
    Shell shell;
    auto scene = home();
    if (!scene || !scene->broadCast() || scene->huodongItems().size() < 2) {
        state.SkipWithError("the home scene is not shown with its carousel and ticker");
        return;
    }
    int frame = 0;
    int page = 0;
    for (auto _ : state) {
        // A new page every 15 frames keeps the carousel sliding.
        if (frame++ % 15 == 0) {
            page = (page + 1) % static_cast<int>(scene->huodongItems().size());
            scene->pageController()->setShowIndex(page);
        }
        shell.runtime.runFrames(1);
    }
    if (!scene->broadCast()->moving()) state.SkipWithError("no notice was crossing the ticker");
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond);

void BM_HomeOpen(benchmark::State& state) {
    Shell shell;
    auto& scenes = ui::WindowManager_New::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        if (auto open = home()) open->closeWindow();
        state.ResumeTiming();
        scenes.openWindow(ui::WindowManager_New::DongfuSceneWindow);
        shell.runtime.runFrames(1);
    }
    if (!home()) state.SkipWithError("the home scene did not open");
}
BENCHMARK(BM_HomeOpen)->Unit(benchmark::kMillisecond);

}  // namespace
