/*
 * Carries a login from the channel or an account form to the union-account server and spreads the
 * reply over the global settings. showLoginInterface waits for the channel's result, and
 * onUnionLogin either schedules a retry or calls loginGame; the account forms reach loginGame
 * through accountWay. A positive result goes to proccessLoginGameCallBack, which saves the
 * credentials and then raises the signals for that login way. Delayed callbacks hold self_, a
 * shared pointer cell, and not the object itself.
 */
#include "login/LoginControl.h"

#include "global/FlowTextService.h"
#include "global/KWBaseData.h"
#include "global/SwitchConfig.h"
#include "global/UrlConfig.h"
#include "global/Util.h"
#include "login/IVSPlatform.h"
#include "login/LoginUIControl.h"
#include "login/LoginWayData.h"
#include "login/NetWorkInfoManager.h"
#include "login/PersistentObj.h"
#include "login/PlatformManager.h"
#include "net/HttpRequest.h"
#include "runtime/Base64.h"
#include "runtime/DelayedCall.h"
#include "runtime/JsonValue.h"
#include "runtime/StorageSecret.h"

namespace login {

namespace {
std::unique_ptr<LoginControl>& slot() {
    // The platform manager's slot is made first, so it outlives this one.
    (void)PlatformManager::existing();
    static std::unique_ptr<LoginControl> instance;
    return instance;
}

// A reply member as text: numbers as their decimal text, absent as nothing.
std::optional<std::string> member(const rt::Json& reply, const char* key) {
    const auto it = reply.find(key);
    if (it == reply.end() || it->is_null()) return std::nullopt;
    // A string is returned as it is, since dumping it would add quotation marks.
    if (it->is_string()) return it->get<std::string>();
    return rt::dumpJson(*it);
}

void showLoginInfo(const std::string& code) {
    global::FlowTextService::current().showFlowText(global::Util::getLanguage(LoginControl::LOGIN_INFO) +
                                                    code);
}

const rt::ListenerKey& unionKey() {
    static const rt::ListenerKey key = rt::ListenerKey::unique();
    return key;
}
}  // namespace

LoginControl& LoginControl::getInstance() {
    if (!slot()) slot() = std::make_unique<LoginControl>();
    return *slot();
}

void LoginControl::reset() {
    slot().reset();
}

// self_ is a shared cell holding this. Callbacks copy the cell, so they can still test it after
// the object is gone.
LoginControl::LoginControl()
    : store_(std::make_unique<PersistentObj>(Path)),
      secret_(std::make_unique<rt::StorageSecret>(SecretName)),
      self_(std::make_shared<LoginControl*>(this)) {}

// Clearing the cell first turns callbacks still held by the timer, the signal or a running request
// into no-ops.
LoginControl::~LoginControl() {
    *self_ = nullptr;
    if (retry_) retry_->kill();
    // existing() may give null, and then there is no subscription to remove.
    if (PlatformManager* platforms = PlatformManager::existing())
        platforms->union_login_SN.remove(unionKey());
}

// retry_ stays set after the timer has fired, so a non-null pointer alone does not mean that a
// retry is waiting.
bool LoginControl::retryPending() const {
    return retry_ && !retry_->fired() && !retry_->isKilled();
}

void LoginControl::showLoginInterface(bool startLogin) {
    // Drops a waiting retry, so that this call and the old timer cannot both start a login.
    if (retry_) {
        retry_->kill();
        retry_.reset();
    }
    PlatformManager& platforms = PlatformManager::getInstance();
    // Subscribed before newLogin, so a result reported at once is not missed. With startLogin
    // false this only waits for the next result.
    platforms.union_login_SN.addOnce(unionKey(), [self = self_](bool success) {
        if (*self) (*self)->onUnionLogin(success);
    });
    if (startLogin) platforms.newLogin();
}

void LoginControl::onUnionLogin(bool success) {
    PlatformManager& platforms = PlatformManager::getInstance();
    if (!success) {
        // Each failed result schedules another attempt, with no limit on their number here.
        retry_ = rt::DelayedCall::create(kRetrySeconds, [self = self_] {
            if (*self) (*self)->showLoginInterface(true);
        });
        return;
    }
    IVSPlatform& plat = platforms.platformObj();
    // A missing id or token is sent as an empty text, while a missing mac stays without a value.
    loginGame(plat.openId().value_or(""), plat.token().value_or(""), getMac(), plat.onlyPlatName(),
              LoginWay_Union, false, {{"os", std::to_string(platforms.getOsType())}});
}

// Sends one login request and sorts its reply. way travels as "op"; isBind is not sent and only
// steers how a successful reply is handled.
void LoginControl::loginGame(const std::string& openId, const std::string& token,
                             const std::optional<std::string>& mac, const std::string& platName,
                             const std::string& way, bool isBind, const Extra& extra) {
    net::HttpRequest::Fields fields{
        {"openid", openId}, {"token", token}, {"platname", platName}, {"op", way}, {"deviceToken", mac}};
    for (const auto& [name, value] : extra) fields.emplace_back(name, value);
    net::HttpRequest::getInstance().getRequest(
        global::UrlConfig::UnionAccountUrl(), fields,
        [self = self_, way, openId, token, isBind](const std::string& text) {
            // The reply can arrive after reset() has destroyed the control; it is then dropped.
            if (!*self) return;
            const rt::JsonParseResult parsed = rt::parseJson(text);
            if (!parsed || !parsed.value->is_object()) return showLoginInfo(UNREADABLE_REPLY_CODE);
            const rt::Json& reply = *parsed.value;
            const auto result = reply.find("result");
            const std::optional<double> number =
                result != reply.end() ? rt::looseNumber(*result) : std::optional<double>();
            // Only a result above zero is a success: 1 goes on to the callback, while -3 is shown
            // as "-3" after the login text.
            if (number && *number > 0)
                return (*self)->proccessLoginGameCallBack(text, way, openId, token, isBind);
            // A transport failure carries its code instead of a result.
            if (result == reply.end()) return showLoginInfo(member(reply, "code").value_or(""));
            showLoginInfo(member(reply, "result").value_or(""));
        },
        kTimeout, false, net::HttpRequest::DataFormat::Text, true, net::HttpRequest::Author::Renew);
}

// Applies a successful reply. The global values and stored credentials are set before any signal
// is raised, so listeners see the new account. The text is parsed again here, and anything but an
// object counts as an empty one, whose members all read as absent.
void LoginControl::proccessLoginGameCallBack(const std::string& replyJson, const std::string& way,
                                             const std::string& openId, const std::string& token,
                                             bool isBind) {
    const rt::JsonParseResult parsed = rt::parseJson(replyJson);
    const rt::Json reply = parsed && parsed.value->is_object() ? *parsed.value : rt::Json::object();
    using global::KWBaseData;
    setLoginWay(way);
    KWBaseData::accountId = member(reply, "aid");
    // Binding an account keeps the author value of the session already running.
    if (!isBind) KWBaseData::author = member(reply, "ak");
    KWBaseData::setLastServerId(member(reply, "lastServerId").value_or(""));
    // A fast login leaves the stored name and token as they were.
    if (way != LoginWay_FastLogin) {
        store_->setVaule(UserNameKey, openId);
        secret_->write(token);
        store_->deleteKey(UserPasswordKey);
    }
    // A bind ends here although its way is LoginWay_Register, so the login signals and the
    // register messages below are not raised for it.
    if (isBind) {
        KWBaseData::hasBindAccount = true;
        bindComplete_SN.dispatch();
        global::Util::flow(BIND_OK);
        return;
    }
    // These two ways take the server list, version and address settings from the reply. An absent
    // member clears the earlier value. union_plataccount_com_SN follows once all are set, and the
    // data-set and way-change signals are skipped.
    if (way == LoginWay_Union || way == LoginWay_Email) {
        using global::UrlConfig;
        UrlConfig::serverListVersion = member(reply, "sv");
        UrlConfig::serverListZip = member(reply, "su");
        UrlConfig::xmlVersion = member(reply, "xmlVersion");
        UrlConfig::xmlZipUrl = member(reply, "xmlUrl");
        UrlConfig::maxServerId = member(reply, "lastopen");
        UrlConfig::maintainUrl = member(reply, "maintainUrl");
        UrlConfig::apkUrl = member(reply, "appurl");
        UrlConfig::apkVersion = member(reply, "appversion");
        UrlConfig::weihuUrl = member(reply, "maintainPage");
        UrlConfig::welcomeUrl = member(reply, "welcomeUrl");
        UrlConfig::huodongXmlUrl = member(reply, "huodongUrl");
        UrlConfig::huodongXmlVersion = member(reply, "huodongVersion");
        UrlConfig::cdnCaheImg_PreUrl = member(reply, "imgUrl");
        union_plataccount_com_SN.dispatch();
        return;
    }
    // Reached by the ways other than union and email when not binding. The data signal comes
    // before the way change, and the message that closes the form comes last.
    loginDataSet_SN.dispatch(LoginDataSet_Complete);
    loginWayChange_SN.dispatch(way);
    if (way == LoginWay_AccountLogin) {
        LoginUIControl::getInstance().uiMessage_SN.dispatch(LoginUIControl::UI_MSG_CloseDenglu);
    } else if (way == LoginWay_Register) {
        LoginUIControl::getInstance().uiMessage_SN.dispatch(LoginUIControl::UI_MSG_CloseZhuce);
        global::Util::flow(REGISTER_OK);
    }
}

// Shared path of the three form actions. platName is not assigned here, so it goes out as
// LoginWayData initialises it.
void LoginControl::accountWay(const std::string& name, const std::string& password, const std::string& way,
                              bool isBind) {
    LoginWayData data;
    data.openId = name;
    data.token = createToken(password);
    data.mac = getMac();
    loginGame(data.openId, data.token, data.mac, data.platName, way, isBind);
}

void LoginControl::denglu(const std::string& name, const std::string& password) {
    accountWay(name, password, LoginWay_AccountLogin, false);
}

void LoginControl::zhuce(const std::string& name, const std::string& password) {
    accountWay(name, password, LoginWay_Register, false);
}

// Sends the same request as zhuce; the true flag changes only what happens with the reply.
void LoginControl::bindAccount(const std::string& name, const std::string& password) {
    accountWay(name, password, LoginWay_Register, true);
}

std::string LoginControl::createToken(const std::string& password) {
    return rt::Base64::encode(password + TokenSuffix);
}

// With the fast-login switch off no address is looked up, and "deviceToken" has no value.
std::optional<std::string> LoginControl::getMac() {
    if (!global::SwitchConfig::ST_FastLogin) return std::nullopt;
    return NetWorkInfoManager::getInstance().getMac();
}

// Reads the protected store first and falls back to the plain one. A token found only in the plain
// store is returned even when moving it fails.
std::optional<std::string> LoginControl::storedToken() {
    if (auto token = secret_->read()) return token;
    // A token an older client left in the plain store moves to the protected one.
    std::optional<std::string> plain = store_->getString(UserPasswordKey);
    if (!plain) return std::nullopt;
    // The plain copy is deleted only after a successful write; otherwise it stays and the next
    // call tries the move again.
    if (secret_->write(*plain)) store_->deleteKey(UserPasswordKey);
    return plain;
}

// Needs both a name and a token, neither empty. Asking can also move an old token, because it goes
// through storedToken.
bool LoginControl::checkIfHasAccount() {
    const auto name = getOpenId();
    const auto token = storedToken();
    return name && !name->empty() && token && !token->empty();
}

std::optional<std::string> LoginControl::getOpenId() {
    return store_->getString(UserNameKey);
}

// Empties the whole plain store, not just the name, and removes the protected token, so
// checkIfHasAccount finds no leftover of either.
void LoginControl::clearCache() {
    store_->clear();
    secret_->remove();
}

}  // namespace login
