#include "LoginWalk.h"

#include "login/PreloadLayer.h"
#include "login/PreloadMediatorNew.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/GongaoPreloadPage.h"
#include "ui/LayerController.h"
#include "ui/TopTip.h"

std::shared_ptr<rt::DisplayObject> loginScreen(const std::string& screen) {
    const auto& layer = login::PreloadLayer::current();
    if (!layer || !layer->scLoader() || !layer->scLoader()->stage()) return nullptr;
    if (screen == "welcome") {
        auto* driver = login::PreloadMediatorNew::live();
        if (!driver || !driver->welcomePage() || !driver->welcomePage()->parent()) return nullptr;
        return driver->welcomePage();
    }
    if (ui::TopTip::getInstance().hasShow()) return nullptr;
    const std::string& panel = layer->curMc();
    if (screen == "login" && panel == login::PreloadLayer::MCName_PreLogin && layer->_btn_login_denglu &&
        layer->_btn_login_denglu->visible())
        return layer->scLoader();
    if (screen == "account" && panel == login::PreloadLayer::McName_Account) return layer->scLoader();
    // The loading panel once the table list is known and the wait mask is down.
    const auto& mask = ui::LayerController::instance().webWaiterLayer();
    if (screen == "loading" && panel == login::PreloadLayer::McName_Loading && mask && !mask->isWaiting())
        return layer->scLoader();
    return nullptr;
}

std::vector<MainShellWalk::Step> loginWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    constexpr int kEnterFrames = 2400;
    return {
        {K::WaitShown, "welcome page", "welcome", 0},
        {K::WaitFrames, "welcome page shown", "", settle},
        {K::Tap, "close the welcome page", "btn_queding", 0},
        {K::WaitShown, "account panel", "account", 0},
        {K::WaitFrames, "account panel shown", "", settle},
        {K::Tap, "press enter", "btn_jinru", 0},
        {K::WaitShown, "loading panel", "loading", 0},
        // The tables download and parse one per frame, then the init request
        // (30 s of time-out at most) brings the main shell.
        {K::WaitShown, "game entered", "home", kEnterFrames},
    };
}

std::vector<MainShellWalk::Step> switchAccountWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    std::vector<MainShellWalk::Step> steps = {
        {K::Tap, "open the system menu", "btn_shezhi", 0},
        {K::WaitShown, "system menu", "home-menu", 0},
        {K::WaitFrames, "system menu shown", "", settle},
        {K::Tap, "switch account", "btn_qiehuanzhanghao", 0},
        // The login screen stands only while the channel's session check,
        // begun before the game restarted, finishes: a few frames, one on a
        // loaded machine. The walk sees it pass; its picture needs two frames.
        {K::WaitShown, "login screen after the switch", "login", 0},
    };
    for (auto& step : loginWalk()) steps.push_back(std::move(step));
    return steps;
}
