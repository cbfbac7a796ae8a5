/*
 * Joins the client's libraries by giving them callbacks, factories and scene classes from other
 * libraries. installStartupHooks is the entry point: it covers device, network, exit, windows,
 * sharing and payment, and calls the other two functions here for game clearing and the main
 * scenes. The lambdas fetch their managers when they are called, not when they are installed. The
 * hooks therefore have to be in place before the code that uses them runs.
 */
#include "shell/StartupHooks.h"

#include <memory>
#include <string>

#include "global/DeviceType.h"
#include "lightmvc/Context.h"
#include "lightmvc/ModuleManager.h"
#include "login/AppUpdateControl.h"
#include "login/GameStartupCommand.h"
#include "login/IVSPlatform.h"
#include "login/PlatformManager.h"
#include "login/PreloadEvent.h"
#include "login/ShareManager.h"
#include "models/BroadMessageModel.h"
#include "models/GonghuiModel.h"
#include "net/HttpRequest.h"
#include "runtime/DeviceInfo.h"
#include "shell/CoreConfig.h"
#include "shell/ShellExitActions.h"
#include "shell/SwitchSceneController.h"
#include "tutorial/LevelGuideFlow.h"
#include "tutorial/TutorialFlow.h"
#include "ui/ExitGameControl.h"
#include "ui/SliderMC.h"
#include "ui/WindowManager_New.h"
#include "view/banghui/GuildWindows.h"
#include "view/boss/BossWindows.h"
#include "view/common/CommonControlFun.h"
#include "view/common/FeatureLinks.h"
#include "view/common/GameClearHooks.h"
#include "view/common/NetDisplay.h"
#include "view/common/RefreshView.h"
#include "view/common/Registration.h"
#include "view/common/ViewControl.h"
#include "view/dongfu/DazaoWindow.h"
#include "view/dongfu/MDI_HaoyouWindow.h"
#include "view/dongfu/MDI_UserShengji.h"
#include "view/dongfu/MDI_Zhanyouzhaomu.h"
#include "view/dongfu/Wnd_DongfuScene.h"
#include "view/huodong/HuodongWindows.h"
#include "view/jineng/SkillWindows.h"
#include "view/jishi/ShopWindows.h"
#include "view/jishi/Wnd_JishiScene.h"
#include "view/leitai/ArenaLinks.h"
#include "view/leitai/Wnd_LeitaiScene.h"
#include "view/lianhua/LianhuaWindows.h"
#include "view/lianhua/QiyuanWindows.h"
#include "view/liaotian/LiaotianWindow.h"
#include "view/mainui/MDI_UiLayer.h"
#include "view/maoxian/MaoxianWindows.h"
#include "view/meiren/GrowthWindows.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "view/meiren/XiangqingWindow.h"
#include "view/monvta/MonvtaWindow.h"
#include "view/paihangbang/RankingWindow.h"
#include "view/qiyu/CampaignWindows.h"
#include "view/qiyu/Wnd_QiyuScene.h"
#include "view/tujian/TujianWindow.h"
#include "view/xuanxiu/XuanxiuWindows.h"
#include "view/youjian/YoujianWindows.h"
#include "view/zhuangbei/ZhuangbeiWindow.h"
#include "view/zuoqi/ZuoqiWindows.h"
#include "xmldata/XMLDataTableReader.h"

namespace shell {

void installStartupHooks() {
    // Passing a function instead of a value leaves the reading of the device to the moment the
    // manufacturer is asked for.
    global::DeviceType::setManufacturerSource([] { return rt::DeviceInfo::instance().manufacturer(); });
    xmldata::XMLDataTableReader::install();
    net::HttpRequest::installUrlConfigHook();
    view::NetDisplay::install();
    ui::SliderMC::installFadeButtonClick();
    ui::ExitGameControl::install(std::make_shared<ShellExitActions>());
    // The platform manager and the update control get the exit that takes a delay, while the back
    // key goes through the ExitActions object installed just above.
    login::PlatformManager::setExitGame(&ShellExitActions::exitAfter);
    login::AppUpdateControl::setExitGame(&ShellExitActions::exitAfter);
    view::installCommonHooks();
    view::installDongfuLinks();
    installSystemMenuLinks();
    view::installMeirenLinks();
    view::installQiyuLinks();
    // Each window family has its own installer in this run of calls, so a new family needs a line
    // here too.
    view::installMeirenWindows();
    view::installJinengWindows();
    view::installTujianWindows();
    view::installZhuangbeiWindows();
    view::installJishiWindows();
    view::installXuanxiuWindows();
    view::installYoujianWindows();
    view::installQiyuWindows();
    view::installMaoxianWindows();
    view::installMonvtaWindows();
    view::installBossWindows();
    view::installBanghuiWindows();
    view::installZuoqiWindows();
    view::installLiaotianWindows();
    view::installHuodongWindows();
    view::installLeitaiWindows();
    view::installDongfuGrowthWindows();
    view::installLianhuaWindows();
    view::installQiyuanWindows();
    view::installPaihangbangWindows();
    view::installHaoyouWindows();
    view::installZhanyouWindows();
    // This one can be assigned by its address. The two hooks after it go through a singleton, so
    // they are wrapped in lambdas that look it up on each call.
    view::FeatureLinks::instance().checkMacVersionCould = &login::ShareManager::checkMacVersionCould;
    view::FeatureLinks::instance().shareZhanyouZhaomu = [] {
        login::ShareManager::getInstance().zhanyouZhaomu();
    };
    view::FeatureLinks::instance().platformSupportShare = [] {
        return login::PlatformManager::getInstance().platformObj().supportShare();
    };
    models::BroadMessageModel::fuliQQ = [] { return login::PlatformManager::getInstance().getFuliQQ(); };
    // Every call makes a new CoreConfig and passes its ownership to the caller as the base type,
    // so the login library needs no knowledge of the class.
    login::GameStartupCommand::setCoreModule(
        [] { return std::unique_ptr<lightmvc::IModuleConfig>(std::make_unique<CoreConfig>()); });
    installBattleSwitch();
    registerMainScenes();
    installGameClearing();
    // The guild's result codes that close the hub or show the chat ban.
    models::GonghuiModel::installViewOps(
        {&view::CommonControlFun::banghuiJiesanSucDo, &view::CommonControlFun::JinyanDo});
    // The tier id reaches the channel's pay unchanged, so the caller must supply the id that pay
    // expects.
    view::FeatureLinks::instance().payChongzhi = [](int tierId) {
        login::PlatformManager::getInstance().pay(tierId);
    };
    tutorial::TutorialFlow::install();
    tutorial::LevelGuideFlow::install();
}

// Supplies the view layer with what it needs to clear the game and go back to login: removal of
// the models, a flag for the main UI layer, and links to the login road.
void installGameClearing() {
    view::GameClearHooks::installClearModel(&CoreConfig::clearModel);
    // Only a flag is raised at this point; no part of the UI is rebuilt inside the hook.
    view::GameClearHooks::installMainShellReinit([] { view::MDI_UiLayer::isInit = true; });
    view::ViewControl::LoginLinks links;
    links.unionLoginSignal = []() -> rt::Signal<bool>* {
        // existing() can return null, unlike a lookup that is used without a test, so a missing
        // manager gives no signal here and false in the two similar checks below.
        login::PlatformManager* platform = login::PlatformManager::existing();
        return platform ? &platform->union_login_SN : nullptr;
    };
    links.hasOpenId = [] {
        login::PlatformManager* platform = login::PlatformManager::existing();
        // Presence is tested, not content: an open id that is set but empty still gives true.
        return platform && platform->platformObj().openId().has_value();
    };
    // Repeats the load and start event that end the module part of Game::init, in the same order.
    // It does not register the module again, so it relies on the registration made there.
    links.startPreload = [] {
        lightmvc::ModuleManager::getInstance().loadmodule("preload");
        login::PreloadEvent start(login::PreloadEvent::StartPreload);
        lightmvc::Context::getInsance().coreDispatcher().dispatchEvent(start);
    };
    // The struct is moved away here, so every link has to be filled in before this line.
    view::ViewControl::installLoginLinks(std::move(links));
    view::RefreshView::showDelloraLogo = [] {
        login::PlatformManager* platform = login::PlatformManager::existing();
        return platform && platform->getFlagByAttr("showDelloraLogo");
    };
}

// Pairs each main scene id with the view class that shows it; MeirenSceneWindow, for example,
// leads to Wnd_MeirenScene. The pairing is written by hand, so a new scene needs its own line with
// a matching class and id.
void registerMainScenes() {
    using Scenes = ui::WindowManager_New;
    Scenes::addNewWidowPool<view::Wnd_DongfuScene>(Scenes::DongfuSceneWindow);
    Scenes::addNewWidowPool<view::Wnd_MeirenScene>(Scenes::MeirenSceneWindow);
    Scenes::addNewWidowPool<view::Wnd_QiyuScene>(Scenes::QiyuSceneWindow);
    Scenes::addNewWidowPool<view::Wnd_LeitaiScene>(Scenes::LeitaiSceneWindow);
    Scenes::addNewWidowPool<view::Wnd_JishiScene>(Scenes::JishiSceneWindow);
}

}  // namespace shell
