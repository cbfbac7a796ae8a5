/*
 * Carries the player from the title movie to a chosen server, and takes the login driver down
 * again. Starting up registers the listeners first, then plays the title, or skips it, and ends in
 * the platform's login; a completed union login loads the server list, which opens the account
 * panel. From there the code mostly reacts to signals and clicks, turning them into opened or
 * closed windows and updated server names. The chosen server lives in the shared KWBaseData, so
 * the list must be stored there before a choice is worked out. Callbacks that can arrive late
 * reach the driver through the weak self_ handle, which is nulled on teardown.
 */
#include "login/PreloadMediatorNew.h"

#include <string>

#include "core/QorEvent.h"
#include "global/GameStatus.h"
#include "global/GlobalRef.h"
#include "global/KWBaseData.h"
#include "global/SwitchConfig.h"
#include "global/Util.h"
#include "login/AccountControl.h"
#include "login/AppstoreVerify.h"
#include "login/LoginControl.h"
#include "login/LoginUIControl.h"
#include "login/PlatExtrFlag.h"
#include "login/PlatformManager.h"
#include "login/PreloadLayer.h"
#include "login/ServerListManager.h"
#include "runtime/DelayedCall.h"
#include "runtime/Event.h"
#include "runtime/MovieClip.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/Timer.h"
#include "ui/Button.h"
#include "ui/ExitGameControl.h"
#include "ui/FontField.h"
#include "ui/GongaoPreloadPage.h"
#include "ui/LayerController.h"
#include "ui/TingfuPage.h"
#include "ui/TopTip.h"
#include "view/common/Util.h"
#include "xmldata/XMLLoader_MD.h"

namespace login {

namespace {

// Returns a reference to the static slot, so the same function serves for reading, setting and
// clearing it.
PreloadMediatorNew*& liveDriver() {
    static PreloadMediatorNew* driver = nullptr;
    return driver;
}

// Turns a stored server id into a number, with 0 standing for "no server": nullopt, empty text,
// text without a leading number and values out of range all give 0, while "12" gives 12.
int zoneOf(const std::optional<std::string>& id) {
    if (!id || id->empty()) return 0;
    try {
        return std::stoi(*id);
    } catch (const std::exception&) {
        return 0;
    }
}

void setWebWait(bool on) {
    if (on)
        view::Util::showWebWait();
    else
        view::Util::hideWebWait();
}

}  // namespace

// Both fields must be filled before initialize, which uses preloadLayer without a test. xmlLoader
// may stay null; the code that uses it checks.
void PreloadMediatorNew::declareInjections(lightmvc::InjectDecl<PreloadMediatorNew>& d) {
    d.field("preloadLayer", &PreloadMediatorNew::preloadLayer)
        .field("xmlLoader", &PreloadMediatorNew::xmlLoader);
}

PreloadMediatorNew* PreloadMediatorNew::live() {
    return liveDriver();
}

// The driver owns a shared cell holding its own address. Callbacks take weak pointers to the cell,
// so they neither keep the driver alive nor reach it after the cell is nulled.
PreloadMediatorNew::PreloadMediatorNew() : self_(std::make_shared<PreloadMediatorNew*>(this)) {}

PreloadMediatorNew::~PreloadMediatorNew() {
    *self_ = nullptr;
    // Cleared only if still ours: a newer driver may have taken the slot in the meantime, and
    // live() must go on finding it.
    if (liveDriver() == this) liveDriver() = nullptr;
}

// Chooses how the login road begins. Listeners are registered before any of the branches, because
// platInit and showSwitchAccount may call up the login interface, whose results come back by
// signal.
void PreloadMediatorNew::initialize(const std::any& data) {
    Mediator::initialize(data);
    liveDriver() = this;
    // The refresh after a return from the background stays off on the login road.
    setRefreshSwitchOff();
    ui::ExitGameControl::setExitQuite(true);
    preloadLayer->_fnt_version->setText("");
    registerEvent();
    // The animation stays hidden through the login and is shown by progressComplete when the data
    // tables are in.
    preloadLayer->_mc_anim->setVisible(false);
    auto& plat = PlatformManager::getInstance();
    preloadLayer->_fnt_version->setText(plat.getServerZoneTip());
    if (plat.getFlagByAttr(PlatExtrFlag::ShowDelloraLogo)) preloadLayer->_mc_log->gotoAndStop(2);
    // This flag is tested first, so with it set the switch-account case is not looked at either:
    // the movie jumps to "denglu" and the platform starts at once.
    if (plat.getFlagByAttr(PlatExtrFlag::HidePreLoadingMovie)) {
        preloadLayer->_mc_donghua->gotoAndPlay("denglu");
        platInit();
        return;
    }
    if (global::GameStatus::status() == global::GameStatus::ST_SwitchAccount)
        showSwitchAccount();
    else
        showGameTitle();
}

// Joins the driver to the loader, the login controllers, the layer and the buttons. The signal
// listeners added here are taken off by name in destroy, so a new one needs its counterpart there.
void PreloadMediatorNew::registerEvent() {
    if (xmlLoader) {
        // The last argument makes this a one-dispatch listener; the child-table and failure
        // signals can come repeatedly and are registered without it.
        addSignalListener(xmlLoader->mainXmlCom_SN, &PreloadMediatorNew::onMainXmlCom, true);
        addSignalListener(xmlLoader->childXmlCom_SN, &PreloadMediatorNew::setProgress);
        addSignalListener(xmlLoader->xmlLoadFail_SN, &PreloadMediatorNew::onXmlLoadFail);
    }
    addSignalListener(LoginControl::getInstance().union_plataccount_com_SN,
                      &PreloadMediatorNew::onUnionLoginCom);
    addSignalListener(LoginControl::getInstance().loginDataSet_SN, &PreloadMediatorNew::onDataSet_Res);
    addSignalListener(LoginUIControl::getInstance().uiMessage_SN, &PreloadMediatorNew::onUIControl);
    addSignalListener(AccountControl::getInstance().loginStep_SN, &PreloadMediatorNew::onLoginMessage);
    addSignalListener(*preloadLayer->changState_SN, &PreloadMediatorNew::onStateChange);

    // The buttons on the two panels share handlers: both enter buttons lead to onEnterClick, both
    // server buttons to onXuanquClick, and the account button opens the same window as the login
    // button.
    const auto click = core::QorEvent::BUTTON_CLICK;
    addViewListener(*preloadLayer->_btn_login_denglu->container(), click, &PreloadMediatorNew::onClickLogin);
    addViewListener(*preloadLayer->_btn_jinru_jinru->container(), click, &PreloadMediatorNew::onEnterClick);
    addViewListener(*preloadLayer->_btn_jinru_xuanqu->container(), click, &PreloadMediatorNew::onXuanquClick);
    addViewListener(*preloadLayer->_btn_jinru_zhanghao->container(), click,
                    &PreloadMediatorNew::onDengluClick);
    addViewListener(*preloadLayer->_btn_denglu_denglu->container(), click,
                    &PreloadMediatorNew::onDengluClick);
    addViewListener(*preloadLayer->_btn_denglu_jinru->container(), click, &PreloadMediatorNew::onEnterClick);
    addViewListener(*preloadLayer->_btn_denglu_xuanqu->container(), click,
                    &PreloadMediatorNew::onXuanquClick);
    addViewListener(*preloadLayer->_btn_denglu_zhuce->container(), click, &PreloadMediatorNew::onZhuceClick);
}

// The login button is hidden while the title plays, and platInit shows it again. The end of the
// movie is found by watching its frame label on the stage's ENTER_FRAME.
void PreloadMediatorNew::showGameTitle() {
    preloadLayer->_btn_login_denglu->setVisible(false);
    preloadLayer->_mc_donghua->gotoAndPlay(1);
    if (rt::Stage* stage = global::GlobalRef::stage()) {
        readingTitle_ = true;
        addViewListener(*stage, rt::Event::ENTER_FRAME, &PreloadMediatorNew::onTitleFrame);
    }
}

// Called on every frame until the movie stands on the label "end". The flag drops before the
// listener is removed, so a frame event still on its way cannot start the platform a second time.
void PreloadMediatorNew::onTitleFrame(rt::Event&) {
    if (!readingTitle_ || !preloadLayer || !preloadLayer->_mc_donghua) return;
    if (preloadLayer->_mc_donghua->currentFrameLabel() != "end") return;
    readingTitle_ = false;
    if (rt::Stage* stage = global::GlobalRef::stage())
        stage->removeEventListener(rt::Event::ENTER_FRAME,
                                   rt::ListenerKey::of(this, &PreloadMediatorNew::onTitleFrame));
    if (global::SwitchConfig::ST_VersionVerigy) {
        // The verification answers through a callback, so the driver is looked up again when it
        // arrives.
        std::weak_ptr<PreloadMediatorNew*> self = self_;
        AppstoreVerify::setCallBack([self] {
            if (auto driver = self.lock(); driver && *driver) (*driver)->platInit();
        });
    } else {
        platInit();
    }
}

// Starts the platform and, unless NotAutoLogin is set, opens its login interface straight away;
// the button is shown in both cases so that the player can try by hand. A driver already destroyed
// does nothing.
void PreloadMediatorNew::platInit() {
    if (destroyed_) return;
    PlatformManager::getInstance().init();
    if (!PlatformManager::getInstance().getFlagByAttr(PlatExtrFlag::NotAutoLogin))
        LoginControl::getInstance().showLoginInterface();
    preloadLayer->_btn_login_denglu->setVisible(true);
}

// After an account switch the title is skipped and the platform is not initialized again here.
void PreloadMediatorNew::showSwitchAccount() {
    preloadLayer->_mc_donghua->gotoAndPlay("denglu");
    LoginControl::getInstance().showLoginInterface(false);
    preloadLayer->_btn_login_denglu->setVisible(true);
}

// Limits login clicks by time. With an accepted click at 10000, one at 13000 is refused, as the
// gap of 3000 is still within kLoginClickGap, and one at 13001 passes. A refused click does not
// move _lastClickTime, so impatient clicking does not lengthen the wait.
void PreloadMediatorNew::onClickLogin(rt::Event&) {
    const double now = rt::getTimer();
    if (now - _lastClickTime <= kLoginClickGap) {
        global::Util::flow(CLICK_TOO_OFTEN);
        return;
    }
    _lastClickTime = now;
    PlatformManager::getInstance().init();
    LoginControl::getInstance().showLoginInterface();
}

// The account is known now, so the login button goes and the server list is fetched.
void PreloadMediatorNew::onUnionLoginCom() {
    preloadLayer->_btn_login_denglu->setVisible(false);
    requestForServerList();
}

// Puts up the wait mask, which both callbacks take down first thing. It is called again from the
// failure dialog when the player wants another try.
void PreloadMediatorNew::requestForServerList() {
    setWebWait(true);
    std::weak_ptr<PreloadMediatorNew*> self = self_;
    ServerListManager::getInstance().loadServerList(
        [self] {
            if (auto driver = self.lock(); driver && *driver) (*driver)->onServerListCom();
        },
        [self] {
            if (auto driver = self.lock(); driver && *driver) (*driver)->onServerListFail();
        });
}

void PreloadMediatorNew::onServerListFail() {
    setWebWait(false);
    std::weak_ptr<PreloadMediatorNew*> self = self_;
    ui::TopTip::getInstance().showExitTip(
        SERVER_LIST_ERROR,
        [self] {
            if (auto driver = self.lock(); driver && *driver) (*driver)->requestForServerList();
        },
        [] { exitGame(); });
}

// The list goes into KWBaseData first, because onLastServerChange and onServerChange read it from
// there. The server is then chosen before the account panel opens, so the panel has its name from
// the start.
void PreloadMediatorNew::onServerListCom() {
    setWebWait(false);
    global::KWBaseData::serverList = ServerListManager::getInstance().serverDataList();
    // The list can be loaded more than once in a driver's life; the flag keeps the listener from
    // being added again.
    if (!lastServerHeard_) {
        lastServerHeard_ = true;
        addSignalListener(global::KWBaseData::LastServerChange_SN, &PreloadMediatorNew::onLastServerChange);
    }
    // Called directly as well, since a last server set before the listener was added would
    // otherwise go unnoticed.
    onLastServerChange();
    preloadLayer->showMC(PreloadLayer::McName_Account);
    showWebGongaoPage();
}

// Shown once per driver: the page is kept until destroy, so a second server list does not bring it
// up again.
void PreloadMediatorNew::showWebGongaoPage() {
    if (_gonggaoWeb) return;
    _gonggaoWeb = std::make_shared<ui::GongaoPreloadPage>();
    if (const auto& root = global::GlobalRef::root) _gonggaoWeb->setShow(*root);
}

// Settles which server is preselected. With zones 7 and 5 in the list, a last server "5" is kept,
// while "3" or none is replaced by the first entry, "7". The result is copied to serverId and
// shown. With an empty list the stored id is kept as it is.
void PreloadMediatorNew::onLastServerChange() {
    using global::KWBaseData;
    const auto& list = KWBaseData::serverList;
    const int last = zoneOf(KWBaseData::LastServerId);
    bool listed = false;
    // The test for 0 keeps a missing id from matching an entry whose zone is 0.
    for (const auto& server : list) listed = listed || (last != 0 && server.zoneId == last);
    if (!list.empty() && !listed) KWBaseData::LastServerId = std::to_string(list.front().zoneId);
    if (zoneOf(KWBaseData::LastServerId) != 0) {
        KWBaseData::serverId = KWBaseData::LastServerId;
        onServerChange();
    }
}

// Writes the chosen server's name on both panels. An id not found in the list leaves the texts as
// they were; without an id the first server is both shown and chosen.
void PreloadMediatorNew::onServerChange() {
    using global::KWBaseData;
    const auto& list = KWBaseData::serverList;
    if (!preloadLayer) return;
    if (KWBaseData::serverId) {
        const int zone = zoneOf(KWBaseData::serverId);
        for (const auto& server : list) {
            if (server.zoneId != zone) continue;
            preloadLayer->_fnt_jinru_xuanqu->setText(server.zoneName);
            preloadLayer->_fnt_denglu_xuanqu->setText(server.zoneName);
            return;
        }
        return;
    }
    // Without a server list there is nothing to choose; enter then ends in
    // the web-address dialog.
    if (list.empty()) return;
    preloadLayer->_fnt_jinru_xuanqu->setText(list.front().zoneName);
    preloadLayer->_fnt_denglu_xuanqu->setText(list.front().zoneName);
    KWBaseData::serverId = std::to_string(list.front().zoneId);
}

// The message itself is not used; the account name is read from LoginControl. After a fast login
// the account text is left alone.
void PreloadMediatorNew::onDataSet_Res(const std::string&) {
    onServerChange();
    auto& logins = LoginControl::getInstance();
    if (logins.loginWay() != LoginControl::LoginWay_FastLogin)
        preloadLayer->_fnt_jinru_zhanghao->setText(logins.getOpenId().value_or(""));
}

void PreloadMediatorNew::onUIControl(const std::string& message) {
    if (message == LoginUIControl::UI_MSG_CloseZhuce)
        closeZhuceWindow();
    else if (message == LoginUIControl::UI_MSG_CloseXuanqu)
        closeXuanqu();
    else if (message == LoginUIControl::UI_MSG_CloseDenglu)
        dengluCloseFunc();
    else if (message == LoginUIControl::UI_MSG_FromDengluToZhuce) {
        // The login window closes before the registration window opens, so the two do not stand on
        // top of each other.
        dengluCloseFunc();
        showZhuceWindow();
    }
}

// Turns login steps into windows. A new player's path runs Name_Error (naming opens),
// Name_Complete (naming closes, first card opens), Role_Complete (first card closes, the game
// starts). proccessEnterCode can join it at either of the first two.
void PreloadMediatorNew::onLoginMessage(const std::string& step) {
    if (step == AccountControl::Login_Step_Account_Complete) {
        dengluCloseFunc();
    } else if (step == AccountControl::Login_Step_Account_Error) {
        showDengluWindow();
    } else if (step == AccountControl::Login_Step_Name_Complete) {
        closeYindao1Scene();
        showYindao2Scene();
    } else if (step == AccountControl::Login_Step_Name_Error) {
        showYindao1Scene();
    } else if (step == AccountControl::Login_Step_Role_Complete) {
        closeYindao2Scene();
        dispatchGameStartup();
    } else if (step == AccountControl::Login_Step_ChooseServer) {
        closeXuanqu();
        onServerChange();
    }
}

// The layer announces a panel before it becomes visible, so the server names are filled in by the
// time the account panel is seen.
void PreloadMediatorNew::onStateChange(const std::string& name) {
    if (name == PreloadLayer::McName_Account) onServerChange();
}

void PreloadMediatorNew::onEnterClick(rt::Event&) {
    startEnterGame();
}

void PreloadMediatorNew::onXuanquClick(rt::Event&) {
    showXuanqu();
}

void PreloadMediatorNew::onDengluClick(rt::Event&) {
    showDengluWindow();
}

void PreloadMediatorNew::onZhuceClick(rt::Event&) {
    showZhuceWindow();
}

// Takes the driver down once; destroyed_ makes a repeated call return at once and also stops a
// late platInit.
void PreloadMediatorNew::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (_gonggaoWeb) {
        _gonggaoWeb->close();
        _gonggaoWeb.reset();
    }
    destroyQueue();
    closeTingfuPage();
    stopShowTip();
    removeSignalListener(LoginControl::getInstance().union_plataccount_com_SN,
                         &PreloadMediatorNew::onUnionLoginCom);
    // The delayed call holds this driver as its target, so it must be killed here or
    // progressComplete could still run after the teardown.
    if (completeCall_) {
        completeCall_->kill();
        completeCall_.reset();
    }
    if (xmlLoader) {
        removeSignalListener(xmlLoader->mainXmlCom_SN, &PreloadMediatorNew::onMainXmlCom);
        removeSignalListener(xmlLoader->childXmlCom_SN, &PreloadMediatorNew::setProgress);
        removeSignalListener(xmlLoader->xmlLoadFail_SN, &PreloadMediatorNew::onXmlLoadFail);
    }
    removeSignalListener(LoginControl::getInstance().loginDataSet_SN, &PreloadMediatorNew::onDataSet_Res);
    removeSignalListener(LoginUIControl::getInstance().uiMessage_SN, &PreloadMediatorNew::onUIControl);
    removeSignalListener(AccountControl::getInstance().loginStep_SN, &PreloadMediatorNew::onLoginMessage);
    // changState_SN is a plain pointer that starts as null, so it is tested along with the layer.
    if (preloadLayer && preloadLayer->changState_SN)
        removeSignalListener(*preloadLayer->changState_SN, &PreloadMediatorNew::onStateChange);
    removeSignalListener(global::KWBaseData::LastServerChange_SN, &PreloadMediatorNew::onLastServerChange);
    // The windows close after the listeners are gone, so a message sent while one closes no longer
    // comes back into this driver.
    closeXuanqu();
    closeYindao1Scene();
    closeYindao2Scene();
    closeZhuceWindow();
    dengluCloseFunc();
    readingTitle_ = false;
    *self_ = nullptr;
    if (liveDriver() == this) liveDriver() = nullptr;
    // The base class goes last, while the steps above still have the listeners and injected fields
    // to work with.
    Mediator::destroy();
}

}  // namespace login
