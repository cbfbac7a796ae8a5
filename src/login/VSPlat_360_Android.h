// The channel platform object of this build, the Android channel "360": the
// operator's game SDK shows the login, account-switch, forum and quit
// screens; its account server (through GameServerManager) turns the SDK's
// authorization code into the channel user id and token. A successful channel
// login needs no session check.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "login/Plat_Base.h"

namespace rt {
class ChannelSdk;
class NativeStatusEvent;
}  // namespace rt

namespace login {

class GameServerEvent;

class VSPlat_360_Android : public Plat_Base {
public:
    static inline const std::string PLAT_NAME = "360";
    static constexpr bool isLandscape = false;
    static constexpr bool isBgTransparent = true;
    static constexpr double kQuitDelay = 1;
    // The SDK states of `stats`.
    static constexpr int kNotInit = 0;
    static constexpr int kInited = 1;
    static constexpr int kLoginWaiting = 2;

    VSPlat_360_Android();
    ~VSPlat_360_Android() override;

    std::string loginPlatName() const override { return PLAT_NAME; }
    std::string payPlatName() const override { return PLAT_NAME; }
    std::string onlyPlatName() const override { return PLAT_NAME; }
    const Flags* ExtrFlagObj() const override { return &flags_; }
    bool supportLogout() const override { return false; }
    void logout() override {}
    bool supportGamecenter() const override { return false; }
    bool supportSwitchAccount() const override { return true; }
    void switchAccount() override;
    void login() override;
    void init() override;
    std::string osType() const override { return OS_And_Guonei; }
    bool supportLuntan() const override { return true; }
    void enterLuntan() override;
    bool supportPlatExit() const override { return true; }
    // The channel SDK's quit dialog, in portrait.
    void platExit() override;
    // The SDK's purchase screen for the tier.
    void pay(int tierId) override;

    rt::ChannelSdk& sdk() { return *sdk_; }
    int stats() const { return stats_; }
    const std::optional<std::string>& authCode() const { return authCode_; }
    const std::optional<std::string>& refreshToken() const { return refreshToken_; }

private:
    void onSdkStatus(rt::NativeStatusEvent& event);
    void onServerData(GameServerEvent& event);
    void onLoginResult(const std::string& text, bool isSwitch);

    Flags flags_;
    std::shared_ptr<rt::ChannelSdk> sdk_;
    int stats_ = kNotInit;
    std::optional<std::string> authCode_;
    std::optional<std::string> refreshToken_;
    bool inited_ = false;
    // Shared with the init-reply listener, which may outlive this object.
    std::shared_ptr<VSPlat_360_Android*> self_;
};

}  // namespace login
