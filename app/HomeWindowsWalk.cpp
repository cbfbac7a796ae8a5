/*
 * Redeems a gift code through the home's menu, from pasting it to closing the rewards.
 * homeWindowsWalk() has a side effect besides building the steps: it fills the clipboard at once,
 * and the paste step later takes what is there. homeWindowsScreen() finds the code window and the
 * reward window as they open.
 */
#include "HomeWindowsWalk.h"

#include "runtime/Clipboard.h"
#include "runtime/DisplayObject.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/dongfu/CdKeyWindow.h"

namespace {

// A code of the devserver's scripted ones, as a player would copy it.
constexpr const char* kCopiedCode = " VOSSA-2026\n";

}  // namespace

std::vector<MainShellWalk::Step> homeWindowsWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // This happens when the list is built, not when the paste is tapped. Text put on the clipboard
    // in between would be pasted instead of the code.
    rt::Clipboard::generalClipboard().setText(kCopiedCode);
    return {
        {K::Tap, "open the menu for the gift code", "btn_shezhi", 0},
        {K::WaitShown, "menu for the gift code", "home-menu", 0},
        {K::WaitFrames, "menu shown", "", settle},
        {K::Tap, "tap the gift code", "btn_libaoduihuan", 0},
        {K::WaitShown, "gift code", "home-cdkey", 0},
        {K::WaitFrames, "gift code shown", "", settle},
        {K::Tap, "paste the code", "btn_zhantie", 0},
        {K::WaitFrames, "code pasted", "", 5},
        {K::WaitShown, "gift code pasted", "home-cdkey-pasted", 0},
        {K::WaitFrames, "pasted code shown", "", settle},
        {K::Tap, "redeem the code", "btn_queding", 0},
        {K::WaitShown, "gift code redeemed", "home-cdkey-reward", 0},
        {K::WaitFrames, "gift code's rewards shown", "", settle},
        {K::Tap, "close the rewards", "btn_queding", 0},
        {K::WaitFrames, "rewards closed", "", 5},
    };
}

const std::vector<std::string>& homeWindowsScreenNames() {
    // Once the code is pasted, "home-cdkey-pasted" and "home-cdkey" both find the same window, so
    // the more particular name stands first.
    static const std::vector<std::string> names = {"home-cdkey-reward", "home-cdkey-pasted", "home-cdkey"};
    return names;
}

std::shared_ptr<rt::DisplayObject> homeWindowsScreen(const std::string& screen) {
    using ui::WindowManager;
    const auto cdkey = WindowManager::getCurrentOpenedWindowByClass<view::CdKeyWindow>();
    if (screen == "home-cdkey") return cdkey;
    // Goes by the window's touched() flag alone; the pasted text isn't compared with the code.
    if (screen == "home-cdkey-pasted") return cdkey && cdkey->touched() ? cdkey : nullptr;
    // The shared reward window is the gift code's only while the walk waits for it.
    if (screen == "home-cdkey-reward" && MainShellWalk::awaited() != screen) return nullptr;
    if (screen == "home-cdkey-reward")
        return WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>();
    return nullptr;
}
