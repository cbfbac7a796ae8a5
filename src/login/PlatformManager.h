// The way the rest of the client reaches the channel platform object (made on
// first use and kept for the run). On top of the object: the union-login step
// (the optional session check at the channel account server), the
// game-activation report, the three platform names, the OS type as a number,
// the flag test, the player group's QQ number and the login screen's version
// label.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/ListenerKey.h"
#include "runtime/Signal.h"

namespace login {

class IVSPlatform;
class GameServerEvent;
struct PlatResultInfo;

class PlatformManager {
public:
    static inline const std::string gameId = "10002";
    static constexpr int kActiveTries = 10;
    // Floating texts (language keys).
    static inline const std::string CHECK_SESSION_OK = "帐号验证成功";
    static inline const std::string CHECK_SESSION_ERROR = "账号验证出错";
    static inline const std::string LOGOUT_FAILED = "注销失败";
    static inline const std::string SWITCH_OK = "账号切换成功，退出游戏";
    static inline const std::string SWITCH_FAILED = "切换账号失败";
    // How the platform layer quits the game (the shell installs the exit
    // routine); delay in seconds.
    using ExitGame = std::function<void(double delaySeconds)>;

    static PlatformManager& getInstance();
    // The instance when one exists, else nullptr.
    static PlatformManager* existing();
    // Forgets the instance and its channel object, so the next use starts
    // over; with `platform` the next instance uses that object instead of
    // the build's channel (another channel, or a test's).
    static void reset(std::shared_ptr<IVSPlatform> platform = nullptr);

    // The channel account server's base address, ending in "/" (a setting:
    // the shell sets it from its server option).
    static void setWEBIP(std::string base);
    static const std::string& WEBIP();
    static void setExitGame(ExitGame exit);
    static void exitGame(double delaySeconds = 0.5);

    PlatformManager();
    ~PlatformManager();
    PlatformManager(const PlatformManager&) = delete;
    PlatformManager& operator=(const PlatformManager&) = delete;

    // The channel object, made by PlatAdapt on the first read.
    IVSPlatform& platformObj();
    // Discards the text: the platform log writes nothing.
    void log(std::string_view text) { (void)text; }

    // Once per run: the channel's init, the channel server client, then the
    // logout and switch listeners. Later calls return at once.
    void init();
    void initGameserver();
    // One login_SN listener however often it runs; starts the channel login.
    void newLogin();
    // The road without the union account: the channel's own login with the
    // callbacks, or the plain login when the channel has no account.
    void startLogin(std::function<void()> plainLogin, std::function<void()> success,
                    std::function<void()> failure);
    // The channel login with its session check is complete.
    rt::Signal<bool> union_login_SN;
    // The game-activation report, after each successful enter-game.
    void activeGameAccount();
    int activeCount() const { return activeCount_; }
    bool platInitFlag() const { return platInitFlag_; }

    // True only when the channel's flags hold `key` with a true value; a
    // channel without flags or without that key gives false.
    bool getFlagByAttr(std::string_view key);
    std::string getLoginPlatName();
    std::string getPayPlatName();
    std::string getOnlyPlatName();
    int getOsType();

    bool supportSwitchAccount();
    bool supportLogout();
    bool supportBindAccount();
    bool supportGamecenter();
    bool supportLuntan();
    bool supportPlatExit();
    bool supportPlatAccount();
    // Each runs the channel's operation only when its support flag is true.
    void logout();
    void switchAccount();
    void openGamecenter();
    void platExit();
    void enterLuntan();
    // Hands a recharge tier id to the channel's purchase; no result is read.
    void pay(int tierId);
    void showWaitAfterLogout() {}

    // The QQ group number of the channel's player group for the current server.
    std::string getFuliQQ();
    // The login screen's version label: "V", the version and the platform name.
    std::string getServerZoneTip();

    // The device id sent to the channel account server (taken once).
    const std::optional<std::string>& deviceId() const { return deviceId_; }

private:
    void onLogin(bool success);
    void onServer(const GameServerEvent& event);
    void onLogout(bool success, const PlatResultInfo& info);
    void onAccountSwitch(bool success, const PlatResultInfo& info);
    std::string configName(std::string_view element, std::string (IVSPlatform::*member)() const);

    std::shared_ptr<IVSPlatform> platformObj_;
    bool platInitFlag_ = false;
    int activeCount_ = kActiveTries;
    std::optional<std::string> deviceId_;
    rt::ListenerKey loginKey_ = rt::ListenerKey::unique();
    rt::ListenerKey serverKey_ = rt::ListenerKey::unique();
};

}  // namespace login
