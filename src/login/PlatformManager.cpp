/*
 * Keeps one channel object and turns its signals into login, logout and activation steps. newLogin
 * starts the channel login; a success goes through onLogin either straight to union_login_SN or to
 * the channel server's session check, whose reply comes back through onServer and ends in the same
 * signal. Activation reports use the same reply path and are repeated while the shared count
 * lasts. init must run before these replies, logouts and account switches are heard, since it adds
 * the listeners. The base address and exit routine live outside the instance and survive reset.
 */
#include "login/PlatformManager.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "global/ApplicationInfoDesc.h"
#include "global/ChannelPlatform.h"
#include "global/KWBaseData.h"
#include "global/Util.h"
#include "login/GameServerEvent.h"
#include "login/GameServerManager.h"
#include "login/IVSPlatform.h"
#include "login/NetWorkInfoManager.h"
#include "login/PlatAdapt.h"
#include "login/PlatExtrFlag.h"
#include "runtime/XmlDocument.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SystemRules.h"

namespace login {

namespace {
// Process-wide values held apart from the manager: they can be set before an instance exists, and
// reset leaves them in place.
struct Settings {
    std::string webIp;
    PlatformManager::ExitGame exit;
};
Settings& settings() {
    static Settings s;
    return s;
}
std::unique_ptr<PlatformManager>& slot() {
    // The channel server client's slot is made first, so it outlives this
    // one at exit: the channel object unsubscribes from it when it goes.
    (void)GameServerManager::existing();
    static std::unique_ptr<PlatformManager> instance;
    return instance;
}
// The object the next manager takes instead of the build's channel; empty means PlatAdapt decides.
// It stays here after use, until the next reset overwrites or empties it.
std::shared_ptr<IVSPlatform>& injected() {
    static std::shared_ptr<IVSPlatform> platform;
    return platform;
}

// Depth-first search in document order, by name without namespace prefix. A match nested inside
// the first child wins over a match that is itself the second child. `element` is not tested, so
// configName checks the root on its own.
std::optional<std::string> firstElementText(const rt::XmlElement& element, std::string_view name) {
    for (const rt::XmlElement& child : element.children()) {
        if (child.localName() == name) return child.text();
        if (auto found = firstElementText(child, name)) return found;
    }
    return std::nullopt;
}
}  // namespace

PlatformManager& PlatformManager::getInstance() {
    if (!slot()) slot() = std::make_unique<PlatformManager>();
    return *slot();
}

PlatformManager* PlatformManager::existing() {
    return slot().get();
}

// The manager goes first, while the server client still exists, so its destructor can remove its
// listener there. Dropping the client first would leave nothing to unsubscribe from.
void PlatformManager::reset(std::shared_ptr<IVSPlatform> platform) {
    slot().reset();
    injected() = std::move(platform);
    GameServerManager::reset();
}

// Adds the closing slash only when it is missing: "host/api" becomes "host/api/". An empty base
// stays empty rather than turning into "/".
void PlatformManager::setWEBIP(std::string base) {
    if (!base.empty() && base.back() != '/') base += '/';
    settings().webIp = std::move(base);
}

const std::string& PlatformManager::WEBIP() {
    return settings().webIp;
}

void PlatformManager::setExitGame(ExitGame exit) {
    settings().exit = std::move(exit);
}

// Without an installed exit routine this does nothing, and the callers carry on.
void PlatformManager::exitGame(double delaySeconds) {
    if (settings().exit) settings().exit(delaySeconds);
}

PlatformManager::PlatformManager() = default;

// The channel object is shared and may outlive this manager, so each listener that points back
// here has to be removed; one left behind would call into a destroyed object.
PlatformManager::~PlatformManager() {
    if (platformObj_) {
        platformObj_->login_SN().remove(loginKey_);
        platformObj_->logout_SN().remove(rt::ListenerKey::of(this, &PlatformManager::onLogout));
        platformObj_->accountSwitch_SN().remove(rt::ListenerKey::of(this, &PlatformManager::onAccountSwitch));
    }
    // existing() rather than instance(), so that destruction does not make a client just to
    // unsubscribe from it.
    if (GameServerManager* manager = GameServerManager::existing())
        manager->removeEventListener(GameServerEvent::Evt_Server, serverKey_);
}

IVSPlatform& PlatformManager::platformObj() {
    if (!platformObj_) {
        // Stored before the names are read: the getters below come back through configName, which
        // would call platformObj() again without end if the pointer were still empty.
        platformObj_ = injected() ? injected() : PlatAdapt::createPlatform();
        // The request builders read the channel's names and OS type from
        // here; a channel class without names keeps the build's values.
        try {
            // The order counts when a getter throws std::logic_error: values set before it stay,
            // and those after it are skipped. Other exception types pass through to the caller.
            global::ChannelPlatform::setOnlyPlatName(getOnlyPlatName());
            global::ChannelPlatform::setLoginPlat(getLoginPlatName());
            global::ChannelPlatform::setOs(getOsType());
        } catch (const std::logic_error&) {
        }
    }
    return *platformObj_;
}

void PlatformManager::init() {
    if (platInitFlag_) return;
    // Set before the work starts, so a call made from within the channel's own init returns at
    // once instead of starting a second round.
    platInitFlag_ = true;
    platformObj().init();
    initGameserver();
    platformObj().logout_SN().add(this, &PlatformManager::onLogout);
    platformObj().accountSwitch_SN().add(this, &PlatformManager::onAccountSwitch);
}

// The device id is taken only while none is held, so a repeated call sends the same one. The base
// address is read here, so setWEBIP has to run earlier; a later change reaches the client only
// through another call.
void PlatformManager::initGameserver() {
    if (!deviceId_) deviceId_ = NetWorkInfoManager::getInstance().getWifiMac();
    GameServerManager& server = GameServerManager::instance();
    server.setIp(WEBIP(), getOnlyPlatName(), gameId, deviceId_);
    server.addEventListener(GameServerEvent::Evt_Server, serverKey_, [this](rt::Event& event) {
        if (auto* typed = dynamic_cast<GameServerEvent*>(&event)) onServer(*typed);
    });
}

void PlatformManager::newLogin() {
    // The listener goes on before login(), so a channel that answers within the call is heard too.
    // The fixed key is also what the destructor removes.
    platformObj().login_SN().add(loginKey_,
                                 [this](bool success, const PlatResultInfo&) { onLogin(success); });
    platformObj().login();
}

// Does not go through union_login_SN or add a listener itself. Without a channel account only
// plainLogin is used and the other two callbacks are dropped; an empty plainLogin is allowed.
void PlatformManager::startLogin(std::function<void()> plainLogin, std::function<void()> success,
                                 std::function<void()> failure) {
    if (!platformObj().supportPlatAccount()) {
        if (plainLogin) plainLogin();
        return;
    }
    platformObj().setLoginFn(
        [success = std::move(success)](const PlatLoginInfo&) {
            if (success) success();
        },
        std::move(failure));
    platformObj().login();
}

// A failed channel login ends here without a signal, so listeners of union_login_SN hear nothing
// of it. With the flag set, success is reported at once; otherwise the answer comes later, through
// onServer.
void PlatformManager::onLogin(bool success) {
    if (!success) return;
    if (getFlagByAttr(PlatExtrFlag::IgnoreCheckSession)) return union_login_SN.dispatch(true);
    GameServerManager::instance().checkSession(platformObj().token(), platformObj().openId());
}

void PlatformManager::onServer(const GameServerEvent& event) {
    if (!event.effect()) return;  // transport failures: no signal, no repeat
    if (event.key() == GameServerManager::KEY_CheckSession) {
        // A reply without a readable "checkResult" counts as a failure, just like a nonzero code;
        // only 0 completes the login.
        const auto code = event.resultCode("checkResult");
        if (code && *code == 0) {
            global::Util::flow(CHECK_SESSION_OK);
            union_login_SN.dispatch(true);
        } else {
            global::Util::flow(CHECK_SESSION_ERROR);
            union_login_SN.dispatch(false);
        }
    } else if (event.key() == GameServerManager::KEY_GameActivate) {
        const auto code = event.resultCode("activeResult");
        if (code && *code == 0) return;
        // Starting at 10, the first refusal leaves 9 and sends the report again; the tenth leaves
        // 0 and stops, which makes ten sends in all. The count is not restored on success, so
        // later reports share what is left.
        --activeCount_;
        if (activeCount_ > 0)
            GameServerManager::instance().gameActive(platformObj().openId(), global::KWBaseData::serverId);
    }
}

void PlatformManager::activeGameAccount() {
    if (getFlagByAttr(PlatExtrFlag::DontSendActiveMsg)) return;
    GameServerManager::instance().gameActive(platformObj().openId(), global::KWBaseData::serverId);
}

// A failed logout only shows a text and the game goes on. A successful one quits with exitGame's
// default delay of half a second; an account switch below waits a full second after its text.
void PlatformManager::onLogout(bool success, const PlatResultInfo& /*info*/) {
    if (!success) return global::Util::flow(LOGOUT_FAILED);
    exitGame();
    showWaitAfterLogout();
}

void PlatformManager::onAccountSwitch(bool success, const PlatResultInfo& /*info*/) {
    if (!success) return global::Util::flow(SWITCH_FAILED);
    global::Util::flow(SWITCH_OK);
    exitGame(1);
    showWaitAfterLogout();
}

bool PlatformManager::getFlagByAttr(std::string_view key) {
    const IVSPlatform::Flags* flags = platformObj().ExtrFlagObj();
    if (!flags) return false;
    auto it = flags->find(key);
    return it != flags->end() && it->second;
}

// A channel that supports the game config takes its names from that XML alone: text that does not
// parse or lacks the element gives an empty string, with no fallback to the channel's getter.
// Other channels answer through `member`, so the three name getters share this one path.
std::string PlatformManager::configName(std::string_view element,
                                        std::string (IVSPlatform::*member)() const) {
    IVSPlatform& plat = platformObj_ ? *platformObj_ : platformObj();
    if (plat.supportGameconfig()) {
        const rt::XmlDocument document = rt::XmlDocument::parse(global::KWBaseData::gameConfig);
        if (!document.ok()) return {};
        if (document.root().localName() == element) return document.root().text();
        return firstElementText(document.root(), element).value_or("");
    }
    return (plat.*member)();
}

std::string PlatformManager::getLoginPlatName() {
    return configName("loginPlatName", &IVSPlatform::loginPlatName);
}

std::string PlatformManager::getPayPlatName() {
    return configName("payPlatName", &IVSPlatform::payPlatName);
}

std::string PlatformManager::getOnlyPlatName() {
    return configName("onlyPlatName", &IVSPlatform::onlyPlatName);
}

// std::stoi reads leading digits: "2" gives 2 and "2x" gives 2 as well. Empty or non-numeric text
// and numbers beyond int give 0.
int PlatformManager::getOsType() {
    IVSPlatform& plat = platformObj_ ? *platformObj_ : platformObj();
    try {
        return std::stoi(plat.osType());
    } catch (const std::invalid_argument&) {
        return 0;
    } catch (const std::out_of_range&) {
        return 0;
    }
}

bool PlatformManager::supportSwitchAccount() {
    return platformObj().supportSwitchAccount();
}
bool PlatformManager::supportLogout() {
    return platformObj().supportLogout();
}
bool PlatformManager::supportBindAccount() {
    return platformObj().supportBindAccount();
}
bool PlatformManager::supportGamecenter() {
    return platformObj().supportGamecenter();
}
bool PlatformManager::supportLuntan() {
    return platformObj().supportLuntan();
}
bool PlatformManager::supportPlatExit() {
    return platformObj().supportPlatExit();
}
bool PlatformManager::supportPlatAccount() {
    return platformObj().supportPlatAccount();
}

void PlatformManager::logout() {
    if (supportLogout()) platformObj().logout();
}
void PlatformManager::switchAccount() {
    if (supportSwitchAccount()) platformObj().switchAccount();
}
void PlatformManager::openGamecenter() {
    if (supportGamecenter()) platformObj().openGamecenter();
}
void PlatformManager::platExit() {
    if (supportPlatExit()) platformObj().platExit();
}
void PlatformManager::enterLuntan() {
    if (supportLuntan()) platformObj().enterLuntan();
}
void PlatformManager::pay(int tierId) {
    platformObj().pay(tierId);
}

// An unset server id becomes "", which std::stoi refuses, so the lookup runs with server 0; text
// that does not start with a number ends the same way.
std::string PlatformManager::getFuliQQ() {
    const std::string serverText = global::KWBaseData::serverId.value_or("");
    int server = 0;
    try {
        server = std::stoi(serverText);
    } catch (const std::exception&) {
        server = 0;
    }
    const auto rows = xmldata::XMLDataManager::Node_qqArray;
    // Without the table the caller still gets a text to show: platform name, server id and a
    // "missing" mark, joined by slashes.
    if (!rows) return getOnlyPlatName() + "/" + serverText + "/缺失qq";
    return xmldata::contactNumber(*rows, getOnlyPlatName(), server);
}

// With version "1.2" and platform "abc" the label is "V1.2 abc"; with HidePlatFlag on it is just
// "V1.2".
std::string PlatformManager::getServerZoneTip() {
    std::string label = "V" + global::ApplicationInfoDesc::NativeInfo().versionStr;
    if (!getFlagByAttr(PlatExtrFlag::HidePlatFlag)) label += " " + getOnlyPlatName();
    return label;
}

}  // namespace login
