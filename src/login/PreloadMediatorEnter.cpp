// The login driver from the enter button to the hand-over: the maintenance
// check, the web address, "newenter", the data tables behind the loading
// panel and the enter codes.
#include <optional>
#include <string>

#include "global/GlobalRef.h"
#include "global/HeldNumber.h"
#include "global/KWBaseData.h"
#include "global/SwitchConfig.h"
#include "global/UrlConfig.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "login/AccountControl.h"
#include "login/LoginControl.h"
#include "login/PlatformManager.h"
#include "login/PreloadEvent.h"
#include "login/PreloadLayer.h"
#include "login/PreloadMediatorNew.h"
#include "login/ServerListManager.h"
#include "net/HttpRequest.h"
#include "net/S2CHanlder.h"
#include "runtime/DelayedCall.h"
#include "runtime/JsonValue.h"
#include "runtime/MovieClip.h"
#include "runtime/Timer.h"
#include "ui/ExitGameControl.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/ProgressManager.h"
#include "ui/TingfuPage.h"
#include "ui/TopTip.h"
#include "view/common/GameRefreshControl.h"
#include "view/common/Util.h"
#include "xmldata/XMLLoader_MD.h"

namespace login {

namespace {

void setWebWait(bool on) {
    if (on)
        view::Util::showWebWait();
    else
        view::Util::hideWebWait();
}

// A member as a number, also when it comes as the decimal text of one.
std::optional<double> number(const rt::Json& reply, const char* key) {
    // The iterator keeps an absent key apart from a present one without adding a member to the
    // reply. Absent and null both give nullopt, so callers can tell "not sent" from a sent 0, a
    // difference the checks of "ue" and "account_bind" depend on.
    const auto it = reply.find(key);
    if (it == reply.end() || it->is_null()) return std::nullopt;
    return rt::looseNumber(*it);
}

// Text comes back without its JSON quotes; another kind of value is written out as JSON, so an id
// sent as the number 1024 becomes "1024". Absent and null give nullopt.
std::optional<std::string> textMember(const rt::Json& reply, const char* key) {
    const auto it = reply.find(key);
    if (it == reply.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    return rt::dumpJson(*it);
}

}  // namespace

// Entry from both enter buttons. Without an account, and with fast login off, it dispatches
// Login_Step_Account_Error, which onLoginMessage answers by opening the login window; no request
// is sent.
void PreloadMediatorNew::startEnterGame() {
    if (!global::SwitchConfig::ST_FastLogin && !LoginControl::getInstance().checkIfHasAccount()) {
        global::Util::flow(NO_ACCOUNT);
        AccountControl::getInstance().loginStep_SN.dispatch(AccountControl::Login_Step_Account_Error);
        return;
    }
    // One chain at a time: a second press while the web address or
    // "newenter" is under way would race the first.
    // A check that ended without a signal ("params error", an unreadable
    // reply) leaves nothing in flight.
    if (chainRunning_ && net::HttpRequest::getInstance().pendingCount() == 0) chainRunning_ = false;
    // Also covers "newenter": isEntering stays set from goEnterGame until its reply arrives.
    if (enterBusy()) return;
    checkServerUsable();
}

// First link of the chain. The answer comes by signal: requstWebResult leads on to
// requestWebAddress, ShowAlert_SN ends the chain in showAlert with the notice page.
void PreloadMediatorNew::checkServerUsable() {
    chainRunning_ = true;
    // One dispatch each; a listener still registered from an earlier press
    // is not registered twice.
    removeSignalListener(global::UrlConfig::requstWebResult(), &PreloadMediatorNew::requestWebAddress);
    // Both removals come before the new registrations, so a press after an unfinished chain starts
    // with one listener for either outcome.
    removeSignalListener(global::UrlConfig::ShowAlert_SN(), &PreloadMediatorNew::showAlert);
    addSignalListener(global::UrlConfig::requstWebResult(), &PreloadMediatorNew::requestWebAddress, true);
    addSignalListener(global::UrlConfig::ShowAlert_SN(), &PreloadMediatorNew::showAlert, true);
    global::UrlConfig::resetRepeateCount();
    global::UrlConfig::checkServerUsable();
}

// Ends the chain by clearing chainRunning_, so that the enter button works again once the notice
// is up. The three arguments are not used.
void PreloadMediatorNew::showAlert(bool, double, double) {
    chainRunning_ = false;
    removeSignalListener(global::UrlConfig::ShowAlert_SN(), &PreloadMediatorNew::showAlert);
    showWebTongzhi();
}

void PreloadMediatorNew::showWebTongzhi() {
    if (const auto& root = global::GlobalRef::root)
        ui::TingfuPage::getInstance()->setShow(*root, TINGFU_TITLE);
}

// The exists() test comes first so that closing does not ask for a page when none has been made.
void PreloadMediatorNew::closeTingfuPage() {
    if (ui::TingfuPage::exists()) ui::TingfuPage::getInstance()->close();
}

// Second link, run by the usability check. It reuses the signal requstWebResult for the next
// answer, with onRequsetBack as the listener in its place, and drops the alert listener because
// that step is over.
void PreloadMediatorNew::requestWebAddress(bool) {
    removeSignalListener(global::UrlConfig::ShowAlert_SN(), &PreloadMediatorNew::showAlert);
    chainRunning_ = true;
    // Registered inside the dispatch under way, so it hears the next one only.
    addSignalListener(global::UrlConfig::requstWebResult(), &PreloadMediatorNew::onRequsetBack, true);
    // Must be kept before the request goes out: onRequsetBack compares it with the address in
    // force after the answer.
    previousGameServer_ = global::UrlConfig::serverUrl();
    global::UrlConfig::resetRepeateCount();
    global::UrlConfig::requstWebAddress();
}

// Last link of the web-address chain. chainRunning_ is cleared before either outcome, so a failure
// leaves the button usable, and on success isEntering takes over as the guard inside goEnterGame.
void PreloadMediatorNew::onRequsetBack(bool ok) {
    chainRunning_ = false;
    if (!ok) {
        ui::TopTip::getInstance().showExitTip(WEB_ADDRESS_ERROR);
        return;
    }
    // Another game server has its own start time: the one kept from the
    // last server would turn every reply into a restart.
    if (global::UrlConfig::serverUrl() != previousGameServer_)
        net::S2CHanlder::instance().forgetServerStartRunTime();
    goEnterGame();
}

// Posts "newenter" for the chosen account and server. The method is public and can be reached
// without startEnterGame, so it has its own guard against a second post while a reply is due.
void PreloadMediatorNew::goEnterGame() {
    if (isEntering) return;
    isEntering = true;
    using global::KWBaseData;
    // The reply may come after the driver is gone. The weak pointer then fails to lock, or the
    // pointer it leads to has been nulled by destroy, and the reply is dropped.
    std::weak_ptr<PreloadMediatorNew*> self = self_;
    net::HttpRequest::getInstance().realyPostRequest(
        global::UrlConfig::accountServerUrl().value_or(""),
        net::HttpRequest::Fields{{"op", "newenter"},
                                 {"aid", KWBaseData::accountId},
                                 {"sid", KWBaseData::serverId},
                                 {"deviceToken", LoginControl::getInstance().getMac()}},
        [self](const std::string& body) {
            if (auto driver = self.lock(); driver && *driver) (*driver)->onEnterReply(body);
        },
        60000, false, net::HttpRequest::DataFormat::Text, true, net::HttpRequest::Author::Renew);
}

// Sorts the reply in a fixed order: an invalid account, then a full server, then other failures,
// then success. Only success sets an enter code and goes on to the loading panel.
void PreloadMediatorNew::onEnterReply(const std::string& body) {
    using global::KWBaseData;
    // Cleared before anything is examined, so that none of the early returns below leaves the
    // enter button blocked.
    isEntering = false;
    const rt::JsonParseResult parsed = rt::parseJson(body);
    if (!parsed || !parsed.value->is_object()) return;
    const rt::Json& reply = *parsed.value;
    // A reply without "avaliable" passes this check; only a negative number stops here, and both
    // answers of the dialog leave the game.
    if (const auto avaliable = number(reply, "avaliable"); avaliable && *avaliable < 0) {
        ui::TopTip::getInstance().showExitTip(
            global::Util::getLanguage(ACCOUNT_INVALID), [] { exitGame(); }, [] { exitGame(); });
        return;
    }
    const std::optional<double> result = number(reply, "result");
    if (result && *result == -10001) {
        const auto server = ServerListManager::getInstance().getServerDataById([] {
            try {
                // std::stoi throws on text that is no number or is out of range; the catch turns
                // both into 0.
                return std::stoi(global::KWBaseData::serverId.value_or("0"));
            } catch (const std::exception&) {
                return 0;
            }
        }());
        // The queue still opens when the server is not in the list, with an empty name. Missing
        // wait figures count as 0.
        enterQueue(server ? server->zoneName : "", global::heldInt32(number(reply, "olwt").value_or(0)),
                   global::heldInt32(number(reply, "olwn").value_or(0)));
        return;
    }
    if (!result || *result != 1) {
        // A transport failure outside the queue says so; in the queue the
        // next refresh tries again.
        if (reply.contains("code") && !inQueue()) global::Util::flow(NET_ERROR);
        return;
    }
    PlatformManager::getInstance().activeGameAccount();
    // Without this member the flag keeps its earlier value.
    if (const auto bind = number(reply, "account_bind")) KWBaseData::hasBindAccount = *bind > 0;
    const auto ue = number(reply, "ue");
    // Zero means a player still to be named, and the user fields are left alone. Otherwise "step"
    // decides: ue 1 with step 1 gives EnterCode_FirstCard, while ue 1 with step 2, or with no
    // step, gives EnterCode_Game.
    if (ue && *ue == 0) {
        _enterCode = EnterCode_Naming;
    } else {
        KWBaseData::userId = textMember(reply, "id");
        KWBaseData::author = textMember(reply, "ak");
        KWBaseData::userName = textMember(reply, "un");
        const auto step = number(reply, "step");
        _enterCode = step && *step == 1 ? EnterCode_FirstCard : EnterCode_Game;
    }
    showLoadXmlPage();
}

// Leaves the queue before the loading panel appears. The wait mask put up here stays until
// onMainXmlCom or onXmlLoadFail takes it off.
void PreloadMediatorNew::showLoadXmlPage() {
    destroyQueue();
    setWebWait(true);
    preloadLayer->showMC(PreloadLayer::McName_Loading);
    startShowTip();
    if (xmlLoader) xmlLoader->startLoadMainXml();
}

// Safe to repeat: an existing timer is reused and a running one is not restarted. The first tip is
// set directly, since the timer would bring one only after a full kTipPeriod.
void PreloadMediatorNew::startShowTip() {
    if (!tipTimer) {
        tipTimer = std::make_unique<rt::Timer>(kTipPeriod);
        tipTimer->addEventListener(rt::Timer::TIMER, this, &PreloadMediatorNew::onTipTimer);
    }
    if (!tipTimer->running()) tipTimer->start();
    preloadLayer->_fnt_loading_tips->setText(LoadingTips::getRandomTip());
}

void PreloadMediatorNew::onTipTimer(rt::Event&) {
    if (preloadLayer && preloadLayer->_fnt_loading_tips)
        preloadLayer->_fnt_loading_tips->setText(LoadingTips::getRandomTip());
}

// Does nothing when no timer exists, so progressComplete and destroy can both call it.
void PreloadMediatorNew::stopShowTip() {
    if (!tipTimer) return;
    tipTimer->stop();
    tipTimer->removeEventListener(rt::Timer::TIMER, this, &PreloadMediatorNew::onTipTimer);
    tipTimer.reset();
}

void PreloadMediatorNew::onMainXmlCom() {
    setWebWait(false);
    setProgress();
}

// Runs once when the main table is in and again after each child table. With 10 tables the divider
// is 12: no table loaded shows 1 of 12, nine show 10, and all ten show 11, where 12 == 11 + 1
// schedules progressComplete.
void PreloadMediatorNew::setProgress() {
    if (!xmlLoader || !preloadLayer || !preloadLayer->_prg_loading) return;
    auto& bar = *preloadLayer->_prg_loading;
    bar.setDevider(xmlLoader->totalXmls + 2);
    bar.setProgress(xmlLoader->hasLoadXmls + 1);
    // completeCall_ doubles as the flag that the end is already scheduled, so a further signal in
    // the delay does not schedule it twice.
    if (bar.devider() == bar.progress() + 1 && !completeCall_)
        completeCall_ = rt::DelayedCall::create(kCompleteDelay, this, &PreloadMediatorNew::progressComplete);
}

void PreloadMediatorNew::onXmlLoadFail() {
    // The loader has shown its floating text; the mask goes and the player
    // chooses between another try and leaving.
    setWebWait(false);
    std::weak_ptr<PreloadMediatorNew*> self = self_;
    ui::TopTip::getInstance().showExitTip(
        XML_LOAD_ERROR,
        [self] {
            // The dialog can outlast the driver, so both the driver and its loader are checked
            // before the retry.
            auto driver = self.lock();
            if (!driver || !*driver || !(*driver)->xmlLoader) return;
            setWebWait(true);
            (*driver)->xmlLoader->startLoadMainXml();
        },
        [] { exitGame(); });
}

// Runs kCompleteDelay after the last table. The finished call is released first, so destroy has
// nothing left to kill, and the quiet exit set in initialize is switched off before the enter code
// is acted on.
void PreloadMediatorNew::progressComplete() {
    completeCall_.reset();
    stopShowTip();
    preloadLayer->_mc_anim->setVisible(true);
    ui::ExitGameControl::setExitQuite(false);
    proccessEnterCode();
}

// Naming and first card go out as login steps, which come back through onLoginMessage: Name_Error
// opens yindao1Scene, Name_Complete opens yindao2Scene. A code of 0, the value before any
// successful reply, does nothing.
void PreloadMediatorNew::proccessEnterCode() {
    auto& steps = AccountControl::getInstance().loginStep_SN;
    switch (_enterCode) {
        case EnterCode_Naming:
            steps.dispatch(AccountControl::Login_Step_Name_Error);
            break;
        case EnterCode_FirstCard:
            steps.dispatch(AccountControl::Login_Step_Name_Complete);
            break;
        case EnterCode_Game:
            dispatchGameStartup();
            break;
        default:
            break;
    }
}

// Reached from EnterCode_Game directly, or from Login_Step_Role_Complete once a new player is
// through the first card.
void PreloadMediatorNew::dispatchGameStartup() {
    PreloadEvent start(PreloadEvent::GameStartup);
    lightmvc::Context::getInsance().coreDispatcher().dispatchEvent(start);
}

void PreloadMediatorNew::exitGame() {
    view::Util::exitGame();
}

void PreloadMediatorNew::setRefreshSwitchOff() {
    view::GameRefreshControl::freshSwitch = false;
}

}  // namespace login
