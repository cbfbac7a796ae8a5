/*
 * Drives the channel login from SDK status events and account-server replies. A login() made
 * before the SDK's init reply is parked in stats_ and replayed when that reply comes. A login or
 * switch reply yields authCode_, which goes to GameServerManager; the answer returns through
 * onServerData(), which stores the platform identity and reports the outcome through
 * exctueLoginResult().
 */
#include "login/VSPlat_360_Android.h"

#include "login/GameServerEvent.h"
#include "login/GameServerManager.h"
#include "login/PlatExtrFlag.h"
#include "login/PlatformManager.h"
#include "net/S2CHanlder.h"
#include "runtime/ChannelSdk.h"
#include "runtime/JsonValue.h"
#include "runtime/NativeExtension.h"

namespace login {

VSPlat_360_Android::VSPlat_360_Android()
    : flags_{{std::string(PlatExtrFlag::IgnoreCheckSession), true}},
      sdk_(std::make_shared<rt::ChannelSdk>()),
      self_(std::make_shared<VSPlat_360_Android*>(this)) {}

// Empties the shared cell, so an init-reply listener that fires later reads null and returns
// instead of using a destroyed object.
VSPlat_360_Android::~VSPlat_360_Android() {
    *self_ = nullptr;
    if (GameServerManager* manager = GameServerManager::existing())
        manager->removeEventListener(GameServerEvent::Evt_Server, this, &VSPlat_360_Android::onServerData);
}

void VSPlat_360_Android::init() {
    // Makes repeated calls do nothing, so the handlers are subscribed and the SDK started once per
    // object.
    if (inited_) return;
    inited_ = true;
    // Before PlatformManager subscribes, so this object's handler runs first.
    GameServerManager::instance().addEventListener(GameServerEvent::Evt_Server, this,
                                                   &VSPlat_360_Android::onServerData);
    // Subscribed before sdk_->init(), so a status raised during that call still reaches the
    // handler.
    sdk_->addEventListener(rt::NativeStatusEvent::STATUS, this, &VSPlat_360_Android::onSdkStatus);
    sdk_->init();
    // The anti-addiction query once per run, after the first init reply.
    net::S2CHanlder::instance().initCom_SN.addOnce([self = self_] {
        VSPlat_360_Android* plat = *self;
        if (!plat) return;
        // A missing token or open id is sent as empty text.
        plat->sdk_->antiAddictionQuery(plat->token().value_or(""), plat->openId().value_or(""));
    });
}

void VSPlat_360_Android::login() {
    // Before the init reply the first call moves stats_ from 0 to 2 and later calls return below,
    // so repeated requests lead to one SDK login.
    if (stats_ == kNotInit) {
        stats_ = kLoginWaiting;
        return;
    }
    if (stats_ == kLoginWaiting) return;
    sdk_->login(isLandscape, isBgTransparent);
}

void VSPlat_360_Android::switchAccount() {
    sdk_->switchAccount(isLandscape, isBgTransparent);
}

void VSPlat_360_Android::enterLuntan() {
    sdk_->openForum(isLandscape);
}

void VSPlat_360_Android::platExit() {
    sdk_->quit(isLandscape);
}

void VSPlat_360_Android::pay(int tierId) {
    sdk_->pay(tierId);
}

void VSPlat_360_Android::onSdkStatus(rt::NativeStatusEvent& event) {
    const std::string& code = event.code();
    if (code == rt::ChannelSdk::CODE_INIT) {
        const bool waiting = stats_ == kLoginWaiting;
        // Must precede login(), which returns at once while stats_ is still kLoginWaiting.
        stats_ = kInited;
        if (waiting) login();
    } else if (code == rt::ChannelSdk::CODE_LOGIN) {
        onLoginResult(event.level(), false);
    } else if (code == rt::ChannelSdk::CODE_SWITCH_ACCOUNT) {
        onLoginResult(event.level(), true);
    } else if (code == rt::ChannelSdk::CODE_QUIT) {
        const rt::JsonParseResult parsed = rt::parseJson(event.level());
        if (!parsed || !parsed.value->is_object()) return;
        const auto which = parsed.value->find("which");
        if (which != parsed.value->end() && rt::looseEquals(*which, 2)) PlatformManager::exitGame(kQuitDelay);
    } else {
        // Anti-addiction, real-name, phone binding, settings closed: logged only.
        PlatformManager::getInstance().log(code);
    }
}

void VSPlat_360_Android::onLoginResult(const std::string& text, bool isSwitch) {
    if (text.empty()) {
        // A cancelled switch keeps the current account.
        if (!isSwitch) exctueLoginResult(false);
        return;
    }
    const rt::JsonParseResult parsed = rt::parseJson(text);
    if (!parsed || !parsed.value->is_object()) return;
    const auto data = parsed.value->find("data");
    if (data == parsed.value->end() || !data->is_object()) return;
    const auto code = data->find("code");
    if (code == data->end() || code->is_null()) return;
    // A code that is not text is serialised to JSON, so the number 123 becomes "123".
    authCode_ = code->is_string() ? code->get<std::string>() : rt::dumpJson(*code);
    GameServerManager::instance().getUserInfo(*authCode_);
}

void VSPlat_360_Android::onServerData(GameServerEvent& event) {
    if (!event.effect()) return;
    if (event.key() == GameServerManager::KEY_GetUserInfo) {
        const auto code = event.resultCode("infoResult");
        if (!code || *code != 0) return;
        // Identity and refresh token are stored before success is reported, so whatever reacts to
        // the result can read them.
        setPlatInfo(event.resultText("infoResult", "uid"), event.resultText("infoResult", "accessToken"));
        refreshToken_ = event.resultText("infoResult", "refreshToken");
        exctueLoginResult(true);
    } else if (event.key() == GameServerManager::KEY_GetAccessToken) {
        const auto code = event.resultCode("authResult");
        if (code && *code == 0) return PlatformManager::getInstance().log("authResult ok");
        exctueLoginResult(false);
    }
}

}  // namespace login
