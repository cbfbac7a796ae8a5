// The defaults every channel platform object starts from, and the login
// plumbing its channel classes share. What a channel class must provide
// raises a programming error here. Each object notes when the first init
// reply of the game has been applied.
#pragma once

#include <memory>

#include "login/IVSPlatform.h"

namespace login {

class Plat_Base : public IVSPlatform {
public:
    // OS type codes.
    static inline const std::string OS_Ios_Yueyu = "1";
    static inline const std::string OS_And_Guonei = "2";
    static inline const std::string OS_Ios_Guanfu_Sim = "3";
    static inline const std::string OS_Ios_Gaunfu_Fanti = "4";
    static inline const std::string MUST_IMPLEMENT = "请实现接口";
    static inline const std::string MUST_OVERRIDE = "请在之类显现接口";

    // Listens once to the reply dispatcher's initCom_SN; this first use at
    // start-up is what makes the reply dispatcher.
    Plat_Base();

    std::string loginPlatName() const override;
    std::string payPlatName() const override;
    std::string onlyPlatName() const override;
    const Flags* ExtrFlagObj() const override { return nullptr; }
    bool supportBindAccount() const override { return false; }
    bool supportPlatAccount() const override { return true; }
    bool supportLogout() const override { return true; }
    void logout() override;
    bool supportGamecenter() const override { return true; }
    void openGamecenter() override;
    ResultSignal& logout_SN() override { return logout_SN_; }
    ResultSignal& login_SN() override { return login_SN_; }
    ResultSignal& accountSwitch_SN() override { return accountSwitch_SN_; }
    bool supportSwitchAccount() const override { return false; }
    void switchAccount() override;
    void setLoginFn(LoginSuccess success, LoginFailure failure) override;
    void login() override;
    void init() override;
    bool supportGameconfig() const override { return false; }
    const std::optional<std::string>& openId() const override { return openId_; }
    const std::optional<std::string>& token() const override { return token_; }
    const std::optional<std::string>& nickName() const override { return nickName_; }
    std::string osType() const override;
    bool supportPlatSplash() const override { return false; }
    PicClass platSplashPicClass() const override { return {}; }
    const PlatSplashArg* platSplashArg() const override { return nullptr; }
    bool supportLuntan() const override { return false; }
    void enterLuntan() override;
    bool supportPlatExit() const override { return false; }
    void platExit() override;
    bool supportShare() const override { return true; }
    void preInit() override {}

    // True once the first init reply has been applied.
    bool hasGameInit() const { return *gameInit_; }

protected:
    void clearLoginFunction();
    void setPlatInfo(std::optional<std::string> openId, std::optional<std::string> token,
                     std::optional<std::string> nickName = std::nullopt);
    // Hands the login result to the callbacks (both forgotten first) and
    // raises login_SN.
    void exctueLoginResult(bool success = true);

private:
    // Shared with the listener, which may outlive this object.
    std::shared_ptr<bool> gameInit_ = std::make_shared<bool>(false);
    LoginSuccess loginSuccess_;
    LoginFailure loginFailure_;
    std::optional<std::string> openId_;
    std::optional<std::string> token_;
    std::optional<std::string> nickName_;
    ResultSignal logout_SN_;
    ResultSignal login_SN_;
    ResultSignal accountSwitch_SN_;
};

}  // namespace login
