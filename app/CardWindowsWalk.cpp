/*
 * Scripts the heroine cards' windows: details and card view, a level-up with chosen fodder, then
 * an evolution with its unload prompt and overview. cardWindowsWalk gives the steps and
 * cardWindowsScreen answers the names listed in kScreens, first those that are windows, then those
 * that are states of a tab in the heroine scene. Where one window or tab has several names, the
 * chosen cards and the gained experience tell them apart. Nothing is remembered between calls. The
 * names home, heroines and heroines-view belong to the steps but are not answered here.
 */
#include "CardWindowsWalk.h"

#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "runtime/DisplayObject.h"
#include "runtime/Sprite.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/meiren/CardActionWindows.h"
#include "view/meiren/ChooseCardWindows.h"
#include "view/meiren/HuodeKapaiWindow.h"
#include "view/meiren/JinhuaChakanWindow.h"
#include "view/meiren/MDI_ChooseCards.h"
#include "view/meiren/Material_MeirenScene.h"
#include "view/meiren/Panel_Jinhua_MeirenScene.h"
#include "view/meiren/Panel_Shengji_MeirenScene.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "view/meiren/XiangqingWindow.h"

namespace {

// Null when the current scene there is missing or of another class, which cardWindowsScreen takes
// as none of the tab names showing.
std::shared_ptr<view::Material_MeirenScene> heroines() {
    auto scene = std::dynamic_pointer_cast<view::Wnd_MeirenScene>(
        ui::WindowManager_New::getInstance().getCurrentWindowOpened(
            ui::WindowManager_New::MeirenSceneWindow));
    return scene ? scene->meirenMaterial() : nullptr;
}

// The walk's player: card 1002 levels up on the maid card and card 1004, card
// 1001 (at its cap, deployed) evolves with the material card 1003.
const char* const kScreens[] = {"card-obtained", "evolve-overview", "card-details",     "evolve-unload",
                                "evolve-choice", "fodder-chosen",   "fodder-choice",    "card-view",
                                "levelup-done",  "levelup-fodder",  "heroines-levelup", "heroines-evolve"};

}  // namespace

std::vector<MainShellWalk::Step> cardWindowsWalk() {
    using K = MainShellWalk::Step::Kind;
    // Pause once a screen is found; a closed window gets 15 frames, and the unload 90 because its
    // text has to float away.
    constexpr int settle = 45;
    // The steps rely on the cards described above and on their order. The fodder window is opened
    // twice, and the second opening has to start with nothing chosen, as fodder-choice is refused
    // otherwise. Evolve is tapped twice as well: the first tap on the deployed card brings the
    // unload prompt, and after the unload the second one leads to the obtained card. The level-up
    // has to finish before the evolve tab is opened, since levelup-done waits for the animation to
    // end.
    return {
        {K::Tap, "heroines for the card windows", "btn_meiren", 0},
        {K::WaitShown, "heroines before the card windows", "heroines", 0},
        {K::WaitFrames, "heroines before the card windows shown", "", settle},
        {K::Tap, "the view tab for the card windows", "btn_chakan", 0},
        {K::WaitShown, "view tab for the card windows", "heroines-view", 0},
        {K::WaitFrames, "view tab for the card windows shown", "", settle},
        {K::Tap, "tap a portrait", "item_chakan_1002.McTouxiang", 0},
        {K::WaitShown, "card details", "card-details", 0},
        {K::WaitFrames, "card details shown", "", settle},
        {K::Tap, "close the details", "WindowXiangqing.fnt_desc", 0},
        {K::WaitFrames, "details closed", "", 15},
        {K::Tap, "tap a view button", "item_chakan_1002.btn_chakan", 0},
        {K::WaitShown, "card view", "card-view", 0},
        {K::WaitFrames, "card view shown", "", settle},
        {K::Tap, "level it up", "WindowChakan.btn_shengji", 0},
        {K::WaitShown, "level-up tab", "heroines-levelup", 0},
        {K::WaitFrames, "level-up tab shown", "", settle},
        {K::Tap, "tap a fodder frame", "mc_tunshi1", 0},
        {K::WaitShown, "fodder choice", "fodder-choice", 0},
        {K::WaitFrames, "fodder choice shown", "", settle},
        {K::Tap, "one-key choice", "btn_yijianxuanze", 0},
        {K::WaitShown, "fodder chosen", "fodder-chosen", 0},
        {K::WaitFrames, "fodder chosen shown", "", settle},
        // Closed, the tab keeps its own (empty) set; chosen again by hand, the
        // two cards at the head of the list, which the server knows whatever else the list holds.
        {K::Tap, "close the fodder choice", "WindowChooseTunshi.btn_close", 0},
        {K::WaitFrames, "fodder choice closed", "", 15},
        {K::Tap, "tap the fodder frame again", "mc_tunshi1", 0},
        {K::WaitShown, "fodder choice again", "fodder-choice", 0},
        {K::WaitFrames, "fodder choice again shown", "", settle},
        {K::Tap, "choose the maid card", "item_choose_4294967297.btn_choose", 0},
        {K::WaitFrames, "maid card chosen", "", 5},
        {K::Tap, "choose a spare card", "item_choose_1004.btn_choose", 0},
        {K::WaitShown, "fodder chosen by hand", "fodder-chosen", 0},
        {K::WaitFrames, "fodder chosen by hand shown", "", settle},
        {K::Tap, "confirm the fodder", "WindowChooseTunshi.btn_queding", 0},
        {K::WaitShown, "fodder on the tab", "levelup-fodder", 0},
        {K::WaitFrames, "fodder on the tab shown", "", settle},
        {K::Tap, "level up", "btn_shenji", 0},
        {K::WaitShown, "level-up done", "levelup-done", 0},
        {K::WaitFrames, "level-up done shown", "", settle},
        {K::Tap, "the evolve tab", "btn_jinhua", 0},
        {K::WaitFrames, "evolve tab shown", "", 15},
        {K::Tap, "choose the card to evolve", "SceneJinhua.mc_xuanzekapai", 0},
        {K::WaitShown, "evolve choice", "evolve-choice", 0},
        {K::WaitFrames, "evolve choice shown", "", settle},
        {K::Tap, "choose the evolvable card", "item_choose_1001.btn_choose", 0},
        {K::WaitShown, "evolve tab with the card", "heroines-evolve", 0},
        {K::WaitFrames, "evolve tab with the card shown", "", settle},
        {K::Tap, "evolve", "SceneJinhua.btn_jinhua", 0},
        {K::WaitShown, "unload prompt", "evolve-unload", 0},
        {K::WaitFrames, "unload prompt shown", "", settle},
        {K::Tap, "unload the card", "WindowJinggao.btn_queding", 0},
        // Until the floating text of the unload has gone.
        {K::WaitFrames, "unloaded", "", 90},
        {K::Tap, "evolve after the unload", "SceneJinhua.btn_jinhua", 0},
        {K::WaitShown, "card obtained", "card-obtained", 0},
        {K::WaitFrames, "card obtained shown", "", settle},
        {K::Tap, "close the card obtained", "WindowHuodeKapai.fnt_desc", 0},
        {K::WaitFrames, "card obtained closed", "", 15},
        {K::Tap, "the evolution overview", "SceneJinhua.btn_chakan", 0},
        {K::WaitShown, "evolution overview", "evolve-overview", 0},
        {K::WaitFrames, "evolution overview shown", "", settle},
        {K::Tap, "close the overview", "WindowJinhuachakan.btn_close", 0},
        {K::WaitFrames, "overview closed", "", 15},
        {K::Tap, "home after the card windows", "btn_dongfu", 0},
        {K::WaitShown, "home after the card windows", "home", 0},
        {K::WaitFrames, "home after the card windows shown", "", 15},
    };
}

std::shared_ptr<rt::DisplayObject> cardWindowsScreen(const std::string& screen) {
    using ui::WindowManager;
    // Matches whoever opened the window, the card draw included; the draw's own names for it check
    // what lies beneath and so have to be tried before this one.
    if (screen == "card-obtained")
        return WindowManager::getCurrentOpenedWindowByClass<view::HuodeKapaiWindow>();
    if (screen == "card-details")
        return WindowManager::getCurrentOpenedWindowByClass<view::XiangqingWindow>();
    if (screen == "evolve-overview")
        return WindowManager::getCurrentOpenedWindowByClass<view::JinhuaChakanWindow>();
    if (screen == "card-view") return WindowManager::getCurrentOpenedWindowByClass<view::ChakanWindow>();
    if (screen == "evolve-choice")
        return WindowManager::getCurrentOpenedWindowByClass<view::ChooseJinhuaWindow>();
    // Two names share the window, split by whether a card is chosen.
    if (screen == "fodder-choice" || screen == "fodder-chosen") {
        const auto window = WindowManager::getCurrentOpenedWindowByClass<view::ChooseTunshiWindow>();
        if (!window) return nullptr;
        // The choice is read from the shared model and not from the window; without the model
        // neither name matches.
        const auto* fodder = lightmvc::Context::getInjectInstance<view::MDI_ChooseTunshi>();
        if (!fodder) return nullptr;
        // With two cards chosen, empty() is false: for fodder-choice that compares false with true
        // and gives nullptr, for fodder-chosen false with false and gives the window. One card is
        // enough for fodder-chosen, so the frames waited after it also give the second card time
        // to register.
        return fodder->chosen().cards().empty() == (screen == "fodder-choice") ? window : nullptr;
    }
    // The names above are windows found by their class; the ones below also need the heroine
    // scene.
    const auto art = heroines();
    if (!art) return nullptr;
    // The dialog is a general one, so it counts as the unload prompt just while the evolve panel
    // exists. It has to be tested before the next check, which refuses open windows.
    if (screen == "evolve-unload")
        return art->jinhuaPanel ? WindowManager::getCurrentOpenedWindowByClass<ui::JinggaoWindow>() : nullptr;
    // What follows are tabs with nothing over them, so the level-up tab is not found while the
    // fodder window is still closing.
    if (WindowManager::hasWindowOpen()) return nullptr;
    // Without a main card the level-up names do not match, even with the tab open.
    if (const auto& tab = art->shengjiPanel; tab && tab->mainCardData()) {
        // The bar's experience is set only by the animation after a reply.
        if (screen == "levelup-done")
            return tab->offsetExp() > 0 && !tab->animating() ? tab->panelContainer() : nullptr;
        // Fodder on the tab is the set taken over by confirming, not the one being picked in the
        // fodder window.
        if (screen == "levelup-fodder") return !tab->tunshiCards().empty() ? tab->panelContainer() : nullptr;
        // The tab before a level-up: no fodder and no experience gained. With an offset of 0 this
        // name can match, and with 30 levelup-done takes over once the animation has ended, so the
        // two exclude each other.
        if (screen == "heroines-levelup")
            return tab->tunshiCards().empty() && tab->offsetExp() == 0 ? tab->panelContainer() : nullptr;
    }
    // The card's data alone is not enough: its view must also have been put in its place, or the
    // tab would be found while still looking empty.
    if (const auto& tab = art->jinhuaPanel; tab && screen == "heroines-evolve")
        return tab->mainCardData() && tab->_pos_kapai1->child() ? tab->panelContainer() : nullptr;
    return nullptr;
}

std::vector<ScreenShots::Screen> cardWindowsScreens() {
    std::vector<ScreenShots::Screen> screens;
    // Follows the order of kScreens, where windows stand before the tabs they cover and
    // levelup-done before levelup-fodder, so that it is found first should both hold.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return cardWindowsScreen(screen); }});
    return screens;
}
