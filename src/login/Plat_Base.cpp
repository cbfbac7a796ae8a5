#include "login/Plat_Base.h"

#include <stdexcept>

#include "net/S2CHanlder.h"

namespace login {

namespace {
[[noreturn]] void mustImplement() {
    throw std::logic_error(Plat_Base::MUST_IMPLEMENT);
}
[[noreturn]] void mustOverride() {
    throw std::logic_error(Plat_Base::MUST_OVERRIDE);
}
}  // namespace

Plat_Base::Plat_Base() {
    net::S2CHanlder::instance().initCom_SN.addOnce([flag = gameInit_] { *flag = true; });
}

std::string Plat_Base::loginPlatName() const {
    mustImplement();
}

std::string Plat_Base::payPlatName() const {
    mustImplement();
}

std::string Plat_Base::onlyPlatName() const {
    mustImplement();
}

void Plat_Base::logout() {
    mustImplement();
}

void Plat_Base::openGamecenter() {
    mustImplement();
}

void Plat_Base::switchAccount() {
    mustOverride();
}

void Plat_Base::setLoginFn(LoginSuccess success, LoginFailure failure) {
    loginSuccess_ = std::move(success);
    loginFailure_ = std::move(failure);
}

void Plat_Base::login() {
    mustImplement();
}

void Plat_Base::init() {
    mustImplement();
}

std::string Plat_Base::osType() const {
    mustImplement();
}

void Plat_Base::enterLuntan() {
    mustOverride();
}

void Plat_Base::platExit() {
    mustOverride();
}

void Plat_Base::clearLoginFunction() {
    loginSuccess_ = nullptr;
    loginFailure_ = nullptr;
}

void Plat_Base::setPlatInfo(std::optional<std::string> openId, std::optional<std::string> token,
                            std::optional<std::string> nickName) {
    openId_ = std::move(openId);
    token_ = std::move(token);
    nickName_ = std::move(nickName);
}

void Plat_Base::exctueLoginResult(bool success) {
    LoginSuccess onSuccess = std::move(loginSuccess_);
    LoginFailure onFailure = std::move(loginFailure_);
    clearLoginFunction();
    if (success) {
        if (onSuccess) onSuccess(PlatLoginInfo{openId_.value_or(""), token_.value_or(""), ""});
        login_SN_.dispatch(true, PlatResultInfo{});
    } else {
        if (onFailure) onFailure();
        login_SN_.dispatch(false, PlatResultInfo{});
    }
}

}  // namespace login
