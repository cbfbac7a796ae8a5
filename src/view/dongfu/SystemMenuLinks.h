// What the system menu reaches in the login road, which lies above home: the
// channel's support flags and account actions, the login cache, and the
// player's settings store. The shell installs the login road's version at
// start-up; until then the menu supports nothing and has no settings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Signal.h"

namespace view {

class SystemMenuLinks {
public:
    virtual ~SystemMenuLinks() = default;

    // The installed links, or the stand-in that supports nothing.
    static SystemMenuLinks& instance();
    // Replaces the installed links; null puts the stand-in back.
    static void install(std::shared_ptr<SystemMenuLinks> links);

    // The channel.
    virtual bool supportSwitchAccount() { return false; }
    virtual bool supportLogout() { return false; }
    virtual bool supportBindAccount() { return false; }
    virtual bool supportGamecenter() { return false; }
    virtual bool supportLuntan() { return false; }
    virtual bool supportPlatAccount() { return false; }
    virtual std::string fuliQQ() { return {}; }
    virtual void switchAccount() {}
    virtual void logout() {}
    virtual void openGamecenter() {}
    virtual void enterLuntan() {}
    virtual void showWaitAfterLogout() {}
    // Forgets the stored login of the account, before the game's exit.
    virtual void clearLoginCache() {}

    // The settings store (music, sound, push; 1 is on): absent while the
    // login road's module holds none, and then the menu leaves its toggles
    // alone.
    virtual bool hasSettings() { return false; }
    virtual int yinyueSwitch() { return 0; }
    virtual int yinxiaoSwitch() { return 0; }
    virtual int pushSwitch() { return 0; }
    virtual void changeYinyue() {}
    virtual void changeYinxiao() {}
    virtual void changePushNotification() {}
    // The signals of the three settings' changes, each with the new value.
    virtual std::vector<rt::Signal<int>*> settingSignals() { return {}; }
};

}  // namespace view
