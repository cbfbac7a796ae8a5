// The main shell as the player sees it at 640x960, against the 33 ms of a
// frame at 30 frames a second: one frame (update and render) of the home
// scene under the three bars with the VIP window open over it, and one tab
// switch (the open scene closed, the next one built and opened, its first
// frame rendered) back and forth between the heroines and the market.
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
#include "models/UserModel.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "shell/StartupHooks.h"
#include "ui/Button.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/TabBarScene.h"
#include "ui/UiLayer.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "util/SwitchManager.h"
#include "view/dongfu/MDI_Vip.h"
#include "view/dongfu/VipWindow.h"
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
        context.mediatorMap().map<ui::UiLayer, view::MDI_UiLayer>();
        context.mediatorMap().map<view::VipWindow, view::MDI_Vip>();
        msg::VossaS2CProto reply;
        reply.user = player();
        gamevo::GameVOManager::getInstance().setMessage(reply);
        net::S2CHanlder::instance().initCom_SN.dispatch();
        lightmvc::ViewAssemble::bindMediator(*ui::LayerController::instance().uiLayer());
        runtime.runFrames(30);
    }
    ~Shell() {
        ui::WindowManager::closeAllWindow();
        ui::WindowManager_New::getInstance().clear();
        ui::LayerController::instance().clear();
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

}  // namespace
