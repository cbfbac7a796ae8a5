// A channel platform object: everything that differs per distribution
// channel (how the player logs in, account switch, logout, forum, game
// centre, exit dialog, splash picture, sharing, the names the client reports
// itself under, its OS type code and its behaviour flags).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Signal.h"

namespace rt {
class DisplayObject;
}

namespace login {

// The channel splash's options.
struct PlatSplashArg {
    std::optional<std::uint32_t> backColor;  // 24-bit background colour
};

// What a channel login, logout or switch reports: the success flag and an
// info object (no member is read by the client).
struct PlatResultInfo {};

// The object handed to the login success callback; its keys are the wire
// names of the login request ("uid", "session", "nike").
struct PlatLoginInfo {
    std::string uid;
    std::string session;
    std::string nike;
};

class IVSPlatform {
public:
    using Flags = std::map<std::string, bool, std::less<>>;
    // Makes a new instance of the channel's splash picture.
    using PicClass = std::function<std::shared_ptr<rt::DisplayObject>()>;
    using LoginSuccess = std::function<void(const PlatLoginInfo&)>;
    using LoginFailure = std::function<void()>;
    using ResultSignal = rt::Signal<bool, const PlatResultInfo&>;

    virtual ~IVSPlatform() = default;

    virtual std::string loginPlatName() const = 0;
    virtual std::string payPlatName() const = 0;
    virtual std::string onlyPlatName() const = 0;
    // The behaviour flags by PlatExtrFlag key, or nullptr when the channel has none.
    virtual const Flags* ExtrFlagObj() const = 0;
    virtual bool supportBindAccount() const = 0;
    virtual bool supportPlatAccount() const = 0;
    virtual bool supportLogout() const = 0;
    virtual void logout() = 0;
    virtual bool supportGamecenter() const = 0;
    virtual void openGamecenter() = 0;
    virtual ResultSignal& logout_SN() = 0;
    virtual ResultSignal& login_SN() = 0;
    virtual ResultSignal& accountSwitch_SN() = 0;
    virtual bool supportSwitchAccount() const = 0;
    virtual void switchAccount() = 0;
    // The callbacks of the next login.
    virtual void setLoginFn(LoginSuccess success, LoginFailure failure) = 0;
    virtual void login() = 0;
    // Once per run, from PlatformManager::init.
    virtual void init() = 0;
    virtual bool supportGameconfig() const = 0;
    // The channel user id, access token and nickname of the last successful
    // login; nothing until one.
    virtual const std::optional<std::string>& openId() const = 0;
    virtual const std::optional<std::string>& token() const = 0;
    virtual const std::optional<std::string>& nickName() const = 0;
    // One of the Plat_Base OS_ codes.
    virtual std::string osType() const = 0;
    virtual bool supportPlatSplash() const = 0;
    // Empty when the channel has no splash picture.
    virtual PicClass platSplashPicClass() const = 0;
    // nullptr when the channel gives no splash options.
    virtual const PlatSplashArg* platSplashArg() const = 0;
    virtual bool supportLuntan() const = 0;
    virtual void enterLuntan() = 0;
    virtual bool supportPlatExit() const = 0;
    // Shows the channel's own exit dialog; only for a channel that has one.
    virtual void platExit() = 0;
    virtual bool supportShare() const = 0;
    // The channel's work before anything else starts; the entry class calls
    // it only when the channel sets the flag "preInit".
    virtual void preInit() = 0;
    // Starts the channel's purchase of a recharge tier; the result reaches
    // the game as later replies of the game server. A channel without a
    // store does nothing.
    virtual void pay(int tierId) { (void)tierId; }
};

}  // namespace login
