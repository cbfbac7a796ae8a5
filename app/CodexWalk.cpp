/*
 * Walks from home through the codex to a claimed reward and back, and resolves the two screen
 * names that belong to the claim. The steps also wait for "home" and "home-codex", which
 * codexScreen answers with nullptr, so those names must be resolved elsewhere.
 */
#include "CodexWalk.h"

#include "runtime/DisplayObject.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/tujian/TujianWindow.h"

// "btn_close" is tapped twice, for the reward and then for the codex. The 15 frames between them
// give the first window time to go before the same name is looked up again.
std::vector<MainShellWalk::Step> codexWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 45;
    return {
        {K::Tap, "home for the codex", "btn_dongfu", 0},
        {K::WaitShown, "home before the codex", "home", 0},
        {K::WaitFrames, "home before the codex shown", "", settle},
        {K::Tap, "open the codex", "btn_tujian", 0},
        {K::WaitShown, "codex list", "home-codex", 0},
        {K::WaitFrames, "codex list shown", "", settle},
        {K::Tap, "open the complete entry", "item_tujian_1", 0},
        {K::WaitShown, "codex entry", "codex-entry", 0},
        {K::WaitFrames, "codex entry shown", "", settle},
        {K::Tap, "claim the entry", "btn_lingqujiangli", 0},
        {K::WaitShown, "codex reward", "codex-reward", 0},
        {K::WaitFrames, "codex reward shown", "", settle},
        {K::Tap, "close the reward", "btn_close", 0},
        {K::WaitFrames, "reward closed", "", 15},
        {K::Tap, "close the codex", "btn_close", 0},
        // Until the home is back and settled (the tab bar's slide, the close button's spring).
        {K::WaitFrames, "codex closed", "", settle},
    };
}

std::shared_ptr<rt::DisplayObject> codexScreen(const std::string& screen) {
    using ui::WindowManager;
    // The reward window of a claim, over the codex list (the gift code's
    // reward window is the same class).
    if (screen == "codex-reward")
        return WindowManager::getCurrentOpenedWindowByClass<view::TujianWindow>()
                   ? WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>()
                   : nullptr;
    if (screen == "codex-entry")
        return WindowManager::getCurrentOpenedWindowByClass<view::TujianXiangxingWindow>();
    return nullptr;
}

std::vector<ScreenShots::Screen> codexScreens() {
    std::vector<ScreenShots::Screen> screens;
    // The reward comes first because it opens over the entry's claim.
    for (const char* name : {"codex-reward", "codex-entry"})
        screens.push_back({name, [screen = std::string(name)] { return codexScreen(screen); }});
    return screens;
}
