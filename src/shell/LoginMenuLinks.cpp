// The system menu's links answered by the login road: the channel through
// the platform manager, the login cache, and the settings store of the
// context (present once the login road's module mapped it).
#include "lightmvc/Context.h"
#include "login/LoginControl.h"
#include "login/PlatformManager.h"
#include "login/SystemMD.h"
#include "shell/StartupHooks.h"
#include "view/dongfu/SystemMenuLinks.h"

namespace shell {

namespace {

// Forwards the menu's calls to targets looked up at call time. It holds no state, so it can be
// installed before the settings store is mapped.
class LoginMenuLinks : public view::SystemMenuLinks {
public:
    bool supportSwitchAccount() override { return platform().supportSwitchAccount(); }
    bool supportLogout() override { return platform().supportLogout(); }
    bool supportBindAccount() override { return platform().supportBindAccount(); }
    bool supportGamecenter() override { return platform().supportGamecenter(); }
    bool supportLuntan() override { return platform().supportLuntan(); }
    bool supportPlatAccount() override { return platform().supportPlatAccount(); }
    std::string fuliQQ() override { return platform().getFuliQQ(); }
    void switchAccount() override { platform().switchAccount(); }
    void logout() override { platform().logout(); }
    void openGamecenter() override { platform().openGamecenter(); }
    void enterLuntan() override { platform().enterLuntan(); }
    void showWaitAfterLogout() override { platform().showWaitAfterLogout(); }
    void clearLoginCache() override { login::LoginControl::getInstance().clearCache(); }

    bool hasSettings() override { return settings() != nullptr; }
    // A 0 from this getter or the next two does not tell whether a store exists; hasSettings does.
    int yinyueSwitch() override { return settings() ? settings()->yinyueSwitch() : 0; }
    int yinxiaoSwitch() override { return settings() ? settings()->yinxiaoSwitch() : 0; }
    int pushSwitch() override { return settings() ? settings()->pushSwitch() : 0; }
    void changeYinyue() override {
        // One lookup serves both the test and the call. Without a store the change is dropped
        // silently.
        if (login::SystemMD* s = settings()) s->changeYinyue();
    }
    void changeYinxiao() override {
        if (login::SystemMD* s = settings()) s->changeYinxiao();
    }
    void changePushNotification() override {
        if (login::SystemMD* s = settings()) s->changePushNotification();
    }
    // The order matches the three switch getters: yinyue, yinxiao, push. The pointers lead to the
    // store's signals without keeping the store alive, and the list is empty when there is no
    // store.
    std::vector<rt::Signal<int>*> settingSignals() override {
        login::SystemMD* s = settings();
        if (!s) return {};
        return {&s->_YinyueSigal, &s->_YinxiaoSigal, &s->_PushSignal};
    }

private:
    static login::PlatformManager& platform() { return login::PlatformManager::getInstance(); }
    // May return null, so callers here test the result. Keeping it in a member could leave a stale
    // pointer once the context drops the store.
    static login::SystemMD* settings() { return lightmvc::Context::getInjectInstance<login::SystemMD>(); }
};

}  // namespace

// Hands the links over as the base type, so the class stays private to this file.
// installStartupHooks makes this call.
void installSystemMenuLinks() {
    view::SystemMenuLinks::install(std::make_shared<LoginMenuLinks>());
}

}  // namespace shell
