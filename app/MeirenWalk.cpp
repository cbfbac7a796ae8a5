/*
 * Scripts a run through the heroine screens and tells which of them is showing. The steps are
 * plain data: taps, swipes and waits, where a wait may carry a screen name. meirenScreen turns
 * such a name into the display object that stands for the screen, reading the open windows, the
 * heroine scene's panels, the open requests and the floating text afresh on each call.
 * meirenScreens wraps that same lookup in closures, ordered so that a covering window comes before
 * what lies under it.
 */
#include "MeirenWalk.h"

#include "net/Communication.h"
#include "runtime/DisplayObject.h"
#include "runtime/Sprite.h"
#include "ui/LayerController.h"
#include "ui/PageController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "ui/_LayerBase.h"
#include "view/jishi/VipWindow.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/ChooseChuzhenWindow.h"
#include "view/meiren/GenghuanChooseWindow.h"
#include "view/meiren/Material_MeirenScene.h"
#include "view/meiren/Panel_Chakan_MeirenScene.h"
#include "view/meiren/Panel_Chuzhen_MeirenScene.h"
#include "view/meiren/SlotMcs.h"
#include "view/meiren/Wnd_MeirenScene.h"

namespace {

// Null both when the scene window is not open and when the open window is of another class, so
// callers need only one test.
std::shared_ptr<view::Material_MeirenScene> heroines() {
    auto scene = std::dynamic_pointer_cast<view::Wnd_MeirenScene>(
        ui::WindowManager_New::getInstance().getCurrentWindowOpened(
            ui::WindowManager_New::MeirenSceneWindow));
    return scene ? scene->meirenMaterial() : nullptr;
}

bool floating() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

// The order matters where two names match at once. While a line-up is being answered,
// "lineup-done" and "lineup-window" both find the same window, and "lineup-window" still matches
// under the deploy choice, so the narrower or upper name stands first.
const char* const kScreens[] = {"equip-choice",  "deploy-choice",   "lineup-done",   "lineup-window",
                                "heroines-view", "heroines-weapon", "heroines-page2"};

}  // namespace

std::vector<MainShellWalk::Step> meirenWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 45;
    // A wait by name ends as soon as its screen is found, which can be before the screen has come
    // to rest; the frames counted after it give it that time before the next tap.
    return {
        {K::Tap, "tap heroines again", "btn_meiren", 0},
        {K::WaitShown, "heroines line-up", "heroines", 0},
        {K::WaitFrames, "line-up shown", "", settle},
        {K::Swipe, "swipe to the second card", "pos_scroll_h_kapai", 0},
        {K::WaitShown, "second card", "heroines-page2", 0},
        {K::WaitFrames, "second card shown", "", settle},
        {K::Tap, "tap the view tab", "btn_chakan", 0},
        {K::WaitShown, "view tab", "heroines-view", 0},
        {K::WaitFrames, "view tab shown", "", settle},
        {K::Tap, "back to the line-up tab", "btn_chuzhen", 0},
        {K::WaitShown, "line-up again", "heroines", 0},
        {K::WaitFrames, "line-up shown again", "", settle},
        {K::Tap, "open the line-up window", "btn_buzhen", 0},
        {K::WaitShown, "line-up window", "lineup-window", 0},
        {K::WaitFrames, "line-up window shown", "", settle},
        {K::Tap, "tap the empty slot 3", "pos_3", 0},
        {K::WaitShown, "deploy choice", "deploy-choice", 0},
        {K::WaitFrames, "deploy choice shown", "", settle},
        {K::Tap, "choose a card", "btn_choose", 0},
        {K::WaitShown, "line-up sent", "lineup-done", 0},
        {K::WaitFrames, "line-up sent shown", "", 20},
        // Until the floating text has gone.
        {K::WaitFrames, "line-up sent read", "", 90},
        {K::Tap, "close the line-up window", "btn_close", 0},
        {K::WaitShown, "line-up after the window", "heroines", 0},
        {K::WaitFrames, "line-up after the window shown", "", settle},
        {K::Swipe, "swipe to the second card again", "pos_scroll_h_kapai", 0},
        {K::WaitShown, "second card again", "heroines-page2", 0},
        {K::WaitFrames, "second card again shown", "", settle},
        {K::Tap, "tap the empty weapon slot", "mc_wuqi", 0},
        {K::WaitShown, "equipment choice", "equip-choice", 0},
        {K::WaitFrames, "equipment choice shown", "", settle},
        {K::Tap, "choose a weapon", "btn_choose", 0},
        {K::WaitShown, "weapon worn", "heroines-weapon", 0},
        {K::WaitFrames, "weapon worn shown", "", settle},
    };
}

std::shared_ptr<rt::DisplayObject> meirenScreen(const std::string& screen) {
    using ui::WindowManager;
    if (screen == "equip-choice")
        return WindowManager::getCurrentOpenedWindowByClass<view::GenghuanChooseWindow>();
    if (screen == "deploy-choice")
        return WindowManager::getCurrentOpenedWindowByClass<view::ChooseChuzhenWindow>();
    // Fetched ahead of the remaining names because it plays two parts: it is a screen itself, and
    // while open it hides the heroine panels tested further down.
    const auto lineUpWindow = WindowManager::getCurrentOpenedWindowByClass<view::BuzhenWindow>();
    // From the choice's line-up on its way to the floating "布阵成功" that its answer raises.
    const bool answering = net::Communication::openRequests() > 0 || floating();
    if (screen == "lineup-done") return lineUpWindow && answering ? lineUpWindow : nullptr;
    if (screen == "lineup-window") return lineUpWindow;
    if (lineUpWindow || WindowManager::getCurrentOpenedWindowByClass<view::VipWindow>()) return nullptr;
    const auto art = heroines();
    if (!art) return nullptr;
    if (screen == "heroines-view") return art->chakanPanel ? art->chakanPanel->panelContainer() : nullptr;
    const auto& lineUp = art->chuzhenPanel;
    // The index counts from 0, so 1 is the second card. On the first card neither of the two names
    // below matches, which is what makes the walk's wait after the swipe meaningful.
    if (!lineUp || !lineUp->pageController() || lineUp->pageController()->_target_index != 1) return nullptr;
    // Splits the second card into two names that cannot both match: "heroines-page2" with the slot
    // empty, "heroines-weapon" once it has an icon. The walk's last wait therefore cannot be met
    // by the state before the weapon was chosen.
    const bool worn = lineUp->_mc_wuqi && lineUp->_mc_wuqi->hasIcon();
    if (screen == "heroines-weapon") return worn ? lineUp->panelContainer() : nullptr;
    if (screen == "heroines-page2") return worn ? nullptr : lineUp->panelContainer();
    return nullptr;
}

std::vector<ScreenShots::Screen> meirenScreens() {
    std::vector<ScreenShots::Screen> screens;
    // The closure keeps its own copy of the name and searches again whenever it is called, so it
    // reports the state of that moment.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return meirenScreen(screen); }});
    return screens;
}
