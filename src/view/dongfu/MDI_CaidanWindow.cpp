/*
 * Sets up the system menu from what the platform and the feature switches allow, then answers its
 * buttons. Setting changes come back through the platform's signals to refreshToggles, so the
 * toggle buttons follow the stored values and not the clicks. The recruitment entry waits for
 * server data: wanted_ records the click and dataArrived_ the reply, and the window opens once
 * both are set.
 */
#include "view/dongfu/MDI_CaidanWindow.h"

#include <string>

#include "core/QorEvent.h"
#include "global/KWBaseData.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/ZhanyouModel.h"
#include "net/C2SEmitter.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/TopTip.h"
#include "ui/WindowManager.h"
#include "ui/Wnd_Announcement.h"
#include "util/SwitchManager.h"
#include "view/common/CommonControlFun.h"
#include "view/common/Util.h"
#include "view/dongfu/CaidanWindow.h"
#include "view/dongfu/CdKeyWindow.h"
#include "view/dongfu/SystemMenuLinks.h"
#include "view/dongfu/ZhanyouzhaomuWindow.h"

namespace view {

namespace {

// These values index CaidanWindow::GRID and gridButton(), so their order must match that of the
// grid.
enum Grid : std::size_t { Luntan, Qiehuan, Gonggao, Help, Zhongxin, Libao, Zhanyou };

}  // namespace

void MDI_CaidanWindow::declareInjections(lightmvc::InjectDecl<MDI_CaidanWindow>& d) {
    d.field("view", &MDI_CaidanWindow::view);
}

void MDI_CaidanWindow::initialize(const std::any&) {
    // The recruitment model and the settings store (which lives with the
    // login road's module) may be absent; the menu then leaves its part out.
    zhanyouModel = lightmvc::Context::getInjectInstance<models::ZhanyouModel>();
    SystemMenuLinks& platform = SystemMenuLinks::instance();
    // Changes the label alone; onButton asks the same question again to choose between switching
    // the account and logging out.
    if (platform.supportSwitchAccount()) view->setSwitchLabel(global::Util::getLanguage("切换账号"));
    const bool forum = platform.supportLuntan();
    if (forum) view->setForumLabel(global::Util::getLanguage("游戏论坛"));
    view->showGridButton(Luntan, forum);
    view->showGridButton(Zhongxin, platform.supportGamecenter());

    for (std::size_t i = 0; i < CaidanWindow::GRID.size(); ++i)
        addViewListener(*view->gridButton(i)->container(), core::QorEvent::BUTTON_CLICK,
                        &MDI_CaidanWindow::onButton);
    // The forum opens whatever its drawn look.
    addViewListener(*view->gridButton(Luntan)->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                    &MDI_CaidanWindow::onButton);
    // The list holds addresses of the window's shared pointers, hence the double dereference to
    // reach each button.
    for (const auto* b : {&view->_btn_close, &view->_btn_yinyue, &view->_btn_yinxiao, &view->_btn_tuisong})
        addViewListener(*(*b)->container(), core::QorEvent::BUTTON_CLICK, &MDI_CaidanWindow::onButton);
    // A change made elsewhere redraws the toggles too, as they listen to the settings themselves.
    for (rt::Signal<int>* setting : platform.settingSignals())
        addSignalListener(*setting, &MDI_CaidanWindow::refreshToggles);
    fill();
    // Runs after the last showGridButton call in fill(), so that the layout knows which buttons
    // are shown.
    view->layoutGrid();
    // Connected before the request below, so the update that its reply causes is not missed.
    if (zhanyouModel) addSignalListener(zhanyouModel->modelUpdata_SN, &MDI_CaidanWindow::onZhanyouUpdate);
    net::C2SEmitter::getZhanyouInitData(false);
}

void MDI_CaidanWindow::fill() {
    SystemMenuLinks& platform = SystemMenuLinks::instance();
    const auto& switches = util::SwitchManager::getInstance();
    refreshToggles();
    // The flashing mark starts stopped and hidden; onZhanyouUpdate turns it on when there are
    // rewards.
    view->_mc_shanshuo->stop();
    view->_mc_shanshuo->setVisible(false);
    // Drawn as enabled just while no account is bound and the platform can bind one; this look
    // does not decide whether a click counts.
    view->gridButton(Luntan)->setIsEnabled(!global::KWBaseData::hasBindAccount &&
                                           platform.supportBindAccount());
    view->_fnt_fuliqun->setText(platform.fuliQQ());
    view->showGridButton(Libao, switches.Switch_CDKey);
    view->_fnt_fuliqun->setVisible(switches.Switch_QQqun);
    view->_mc_shezhi_fuli->setVisible(switches.Switch_QQqun);
    view->showGridButton(Gonggao, switches.Switch_Gonggao);
    view->showGridButton(Help, switches.Switch_Gonglve);
    view->showGridButton(Zhanyou, switches.Switch_Xiaohuoban);
    view->_fnt_account_id->setText(global::KWBaseData::userId.value_or(""));
    view->_fnt_server_id->setText(global::KWBaseData::serverId.value_or(""));
}

void MDI_CaidanWindow::refreshToggles(int) {
    SystemMenuLinks& settings = SystemMenuLinks::instance();
    // Without a settings store the toggles keep the look they have.
    if (!settings.hasSettings() || !view) return;
    view->_btn_yinyue->setIsSelected(settings.yinyueSwitch() == 1);
    view->_btn_yinxiao->setIsSelected(settings.yinxiaoSwitch() == 1);
    view->_btn_tuisong->setIsSelected(settings.pushSwitch() == 1);
}

void MDI_CaidanWindow::onButton(core::QorEvent& e) {
    const auto* name = std::any_cast<std::string>(&e.data);
    // A disabled button's click carries no name: only the forum listens for one.
    const std::string button = name ? *name : std::string(CaidanWindow::GRID[Luntan]);
    SystemMenuLinks& platform = SystemMenuLinks::instance();
    if (button == "btn_close") {
        view->close();
    } else if (button == "btn_yinyue") {
        // Nothing is redrawn here: the toggle changes when the setting's signal reaches
        // refreshToggles.
        if (platform.hasSettings()) platform.changeYinyue();
    } else if (button == "btn_yinxiao") {
        if (platform.hasSettings()) platform.changeYinxiao();
    } else if (button == "btn_tuisong") {
        if (platform.hasSettings()) platform.changePushNotification();
    } else if (button == "btn_bangdingzhanghao") {
        platform.enterLuntan();
    } else if (button == "btn_qiehuanzhanghao") {
        if (platform.supportSwitchAccount()) {
            platform.switchAccount();
            return;
        }
        // The tip may outlast the menu, so its callback holds a shared pointer that keeps this
        // mediator alive until then; the raw this is there to call logout().
        auto self = shared_from_this();
        ui::TopTip::getInstance().showExitTip(global::Util::getLanguage("tip_注销账号"),
                                              [self, this] { logout(); });
    } else if (button == "btn_gonggao") {
        view->close();
        ui::WindowManager::getWindowByClass<ui::Wnd_Announcement>()->open();
    } else if (button == "btn_help") {
        view->close();
        CommonControlFun::showHelpWebpage();
    } else if (button == "btn_zhanghaozhongxin") {
        platform.openGamecenter();
    } else if (button == "btn_libaoduihuan") {
        view->close();
        ui::WindowManager::getWindowByClass<CdKeyWindow>()->open();
    } else if (button == "btn_zhanyouzhaomu") {
        // Remembered even when the data is not here yet: the first click then sends a request, and
        // onZhanyouUpdate opens the window when the reply comes.
        wanted_ = true;
        if (dataArrived_)
            openZhanyou();
        else
            net::C2SEmitter::getZhanyouInitData(true);
    }
}

void MDI_CaidanWindow::logout() {
    SystemMenuLinks& platform = SystemMenuLinks::instance();
    if (platform.supportPlatAccount()) {
        // A platform with its own accounts but no logout ends here, with the menu left open and
        // the login cache untouched.
        if (!platform.supportLogout()) return;
        platform.logout();
        if (view) view->close();
        return;
    }
    // Reached on platforms without their own accounts: the cached login is dropped before the game
    // is left, and the waiting notice comes last.
    platform.clearLoginCache();
    Util::exitGame();
    platform.showWaitAfterLogout();
}

void MDI_CaidanWindow::onZhanyouUpdate() {
    // The first update is enough; from then on a click opens the window without another request.
    dataArrived_ = true;
    if (zhanyouModel && zhanyouModel->hasFriendRewards()) {
        view->_mc_shanshuo->setVisible(true);
        view->_mc_shanshuo->play();
    }
    // Without a click the update affects just the flashing mark, so the reply to the request from
    // initialize opens nothing by itself.
    if (wanted_) openZhanyou();
}

void MDI_CaidanWindow::openZhanyou() {
    view->close();
    ui::WindowManager::getWindowByClass<ZhanyouzhaomuWindow>()->open();
}

}  // namespace view
