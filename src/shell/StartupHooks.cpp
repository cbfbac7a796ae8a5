#include "shell/StartupHooks.h"

#include <memory>
#include <string>

#include "global/DeviceType.h"
#include "login/AppUpdateControl.h"
#include "login/GameStartupCommand.h"
#include "login/IVSPlatform.h"
#include "login/PlatformManager.h"
#include "login/ShareManager.h"
#include "models/BroadMessageModel.h"
#include "net/HttpRequest.h"
#include "runtime/DeviceInfo.h"
#include "shell/CoreConfig.h"
#include "shell/ShellExitActions.h"
#include "ui/ExitGameControl.h"
#include "ui/NetDisplay.h"
#include "ui/SliderMC.h"
#include "ui/WindowManager_New.h"
#include "view/banghui/GuildWindows.h"
#include "view/common/FeatureLinks.h"
#include "view/common/Registration.h"
#include "view/dongfu/MDI_UserShengji.h"
#include "view/dongfu/Wnd_DongfuScene.h"
#include "view/jishi/ShopWindows.h"
#include "view/jishi/Wnd_JishiScene.h"
#include "view/leitai/Wnd_LeitaiScene.h"
#include "view/meiren/GrowthWindows.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "view/meiren/XiangqingWindow.h"
#include "view/qiyu/CampaignWindows.h"
#include "view/qiyu/Wnd_QiyuScene.h"
#include "xmldata/XMLDataTableReader.h"

namespace shell {

void installStartupHooks() {
    global::DeviceType::setManufacturerSource([] { return rt::DeviceInfo::instance().manufacturer(); });
    xmldata::XMLDataTableReader::install();
    net::HttpRequest::installUrlConfigHook();
    ui::NetDisplay::install();
    ui::SliderMC::installFadeButtonClick();
    ui::ExitGameControl::install(std::make_shared<ShellExitActions>());
    login::PlatformManager::setExitGame(&ShellExitActions::exitAfter);
    login::AppUpdateControl::setExitGame(&ShellExitActions::exitAfter);
    view::installCommonHooks();
    view::installDongfuLinks();
    view::installMeirenLinks();
    view::installQiyuLinks();
    view::installMeirenWindows();
    view::installJishiWindows();
    view::installQiyuWindows();
    view::installBanghuiWindows();
    view::FeatureLinks::instance().checkMacVersionCould = &login::ShareManager::checkMacVersionCould;
    view::FeatureLinks::instance().platformSupportShare = [] {
        return login::PlatformManager::getInstance().platformObj().supportShare();
    };
    models::BroadMessageModel::fuliQQ = [] { return login::PlatformManager::getInstance().getFuliQQ(); };
    login::GameStartupCommand::setCoreModule(
        [] { return std::unique_ptr<lightmvc::IModuleConfig>(std::make_unique<CoreConfig>()); });
    registerMainScenes();
}

void registerMainScenes() {
    using Scenes = ui::WindowManager_New;
    Scenes::addNewWidowPool<view::Wnd_DongfuScene>(Scenes::DongfuSceneWindow);
    Scenes::addNewWidowPool<view::Wnd_MeirenScene>(Scenes::MeirenSceneWindow);
    Scenes::addNewWidowPool<view::Wnd_QiyuScene>(Scenes::QiyuSceneWindow);
    Scenes::addNewWidowPool<view::Wnd_LeitaiScene>(Scenes::LeitaiSceneWindow);
    Scenes::addNewWidowPool<view::Wnd_JishiScene>(Scenes::JishiSceneWindow);
}

}  // namespace shell
