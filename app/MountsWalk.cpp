/*
 * Scripts a run through the stable, a mount's level-up and the mount list, and names the screen
 * that shows. mountsScreen sorts a name by its prefix into one of these three groups and then
 * looks at windows, mediators and model data, because several names share one window and differ
 * only in slot, level or number of mounts. Refusals and results are passing states, named only
 * while the walk waits for them. The steps build on one another and on the player's starting data,
 * so their order cannot be changed freely.
 */
#include "MountsWalk.h"

#include "gamevo/PetVO.h"
#include "lightmvc/Context.h"
#include "models/LanweiData.h"
#include "models/UserModel.h"
#include "models/ZuoqiData.h"
#include "models/ZuoqiModel.h"
#include "runtime/DisplayObject.h"
#include "runtime/MovieClip.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "view/zuoqi/ZuoqiMediators.h"
#include "view/zuoqi/ZuoqiWindows.h"

namespace {

// Names for a passing state or a covering window stand before the window's plain name. While a
// failed attempt is awaited, for instance, "mount-levelup-failed" and "mount-levelup" can both
// match, and the first in the list is the more telling one.
constexpr const char* kScreens[] = {"mount-release-confirm", "mount-released",
                                    "mount-release-refused", "mount-list",
                                    "mount-levelup-success", "mount-levelup-failed",
                                    "mount-levelup",         "mount-choice",
                                    "stable-unlock-confirm", "stable-unlocked",
                                    "stable-unlock-refused", "stable-slot2-filled",
                                    "stable-slot2",          "stable"};

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// The floating text over the windows, while one shows.
bool floating() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return floats && floats->scene() && floats->scene()->numChildren() > 0;
}

// Null when there is no user model or it has no data for that slot; stableScreen treats both as no
// screen.
std::shared_ptr<models::LanweiData> slotOf(std::int32_t id) {
    auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    return user ? user->getLanweiDataByPosId(id) : nullptr;
}

std::shared_ptr<rt::DisplayObject> stableScreen(const std::string& screen, bool awaited) {
    const auto stable = opened<view::ShoulanWindow>();
    const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_Shoulan>();
    // Both are needed: the window is what gets returned, the mediator knows which slot is current.
    if (!stable || !mediator) return nullptr;
    if (screen == "mount-choice") return opened<view::ZuoqiChooseWindow>();
    // The choice lies over the stable, so while it is open no slot page is named.
    if (opened<view::ZuoqiChooseWindow>()) return nullptr;
    const std::int32_t current = mediator->currentShoulanId();
    auto* shownAlert = dynamic_cast<ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
    // Turns the raw pointer into a share of the existing ownership, so the dialog stays alive for
    // the caller. A current alert of another class gives null here, the same as no alert.
    const auto alert = shownAlert ? shownAlert->shared_from_this() : nullptr;
    // Decided before the slot's data is fetched: the question stands on its own, and the line
    // after next would reject it because an alert is open.
    if (screen == "stable-unlock-confirm") return current == 3 ? alert : nullptr;
    const auto slot = slotOf(current);
    if (alert || !slot) return nullptr;
    // The pages show as themselves; the refusal's floating text only while the walk asks for it.
    if (screen == "stable-unlock-refused") return awaited && current == 4 && floating() ? stable : nullptr;
    // Slots 3 (while locked) and 4 (without the refusal's text) match no name, which is why the
    // walk counts frames after paging to them instead of waiting for a screen.
    if (screen == "stable") return current == 1 ? stable : nullptr;
    // A petId of 0 means an empty slot. Choosing a mount changes it to a positive id, and the same
    // page then answers to "stable-slot2-filled" instead.
    if (screen == "stable-slot2") return current == 2 && slot->petId == 0 ? stable : nullptr;
    if (screen == "stable-slot2-filled") return current == 2 && slot->petId > 0 ? stable : nullptr;
    // A true lockStatus is read as unlocked here, so the page gets this name only after the unlock
    // has reached the model.
    if (screen == "stable-unlocked") return current == 3 && slot->lockStatus ? stable : nullptr;
    return nullptr;
}

}  // namespace

std::vector<MainShellWalk::Step> mountsWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // Paging between slots gets 45 frames, more than the 30 a newly opened screen gets, as the
    // next tap aims at an item on the page that has just moved in.
    constexpr int page = 45;
    // The stable is left by way of slot 1, so the walk pages back from slot 4 one slot at a time,
    // three taps in all. The two attempts press the same button; only the level and the effects
    // tell their results apart.
    return {
        {K::Tap, "home for the mounts", "btn_dongfu", 0},
        {K::WaitShown, "home before the mounts", "home", 0},
        {K::WaitFrames, "home before the mounts shown", "", settle},
        {K::Tap, "open the mount drawer", "mc_zuoqi.btn_1", 0},
        {K::WaitFrames, "mount drawer open", "", 20},
        {K::Tap, "open the stable", "mc_zuoqi.btn_2", 0},
        {K::WaitShown, "stable", "stable", 0},
        {K::WaitFrames, "stable shown", "", settle},
        {K::Tap, "to slot 2", "WindowShoulan.btn_right", 0},
        {K::WaitShown, "slot 2", "stable-slot2", 0},
        {K::WaitFrames, "slot 2 shown", "", page},
        {K::Tap, "fit slot 2", "item_shoulan_2.mc_dianjizhuangpei", 0},
        {K::WaitShown, "mount choice", "mount-choice", 0},
        {K::WaitFrames, "mount choice shown", "", settle},
        {K::Tap, "choose 白马", "item_zuoqichoose_2.btn_choose", 0},
        {K::WaitShown, "slot 2 filled", "stable-slot2-filled", 0},
        {K::WaitFrames, "slot 2 filled shown", "", 45},
        {K::Tap, "to slot 3", "WindowShoulan.btn_right", 0},
        {K::WaitFrames, "slot 3 paged in", "", page},
        {K::Tap, "unlock slot 3", "item_shoulan_3.btn_jiesuo", 0},
        {K::WaitShown, "unlock asked", "stable-unlock-confirm", 0},
        {K::WaitFrames, "unlock asked shown", "", settle},
        {K::Tap, "confirm the unlock", "btn_queding", 0},
        {K::WaitShown, "slot 3 unlocked", "stable-unlocked", 0},
        {K::WaitFrames, "slot 3 unlocked shown", "", 60},
        {K::Tap, "to slot 4", "WindowShoulan.btn_right", 0},
        {K::WaitFrames, "slot 4 paged in", "", page},
        {K::Tap, "unlock slot 4", "item_shoulan_4.btn_jiesuo", 0},
        {K::WaitShown, "slot 4 refused", "stable-unlock-refused", 0},
        {K::WaitFrames, "slot 4 refused shown", "", 60},
        {K::Tap, "back to slot 3", "WindowShoulan.btn_left", 0},
        {K::WaitFrames, "slot 3 again", "", page},
        {K::Tap, "back to slot 2", "WindowShoulan.btn_left", 0},
        {K::WaitFrames, "slot 2 again", "", page},
        {K::Tap, "back to slot 1", "WindowShoulan.btn_left", 0},
        {K::WaitFrames, "slot 1 again", "", page},
        {K::Tap, "level up slot 1's mount", "item_shoulan_1.btn_shengjie", 0},
        {K::WaitShown, "mount level-up", "mount-levelup", 0},
        {K::WaitFrames, "mount level-up shown", "", settle},
        {K::Tap, "a first attempt", "WindowZuoqi.btn_shengjie", 0},
        {K::WaitShown, "the attempt failed", "mount-levelup-failed", 0},
        {K::WaitFrames, "the failure shown", "", 60},
        {K::Tap, "a second attempt", "WindowZuoqi.btn_shengjie", 0},
        {K::WaitShown, "the attempt succeeded", "mount-levelup-success", 0},
        {K::WaitFrames, "the success shown", "", 45},
        {K::Tap, "close the level-up", "WindowZuoqi.btn_close", 0},
        {K::WaitFrames, "level-up closed", "", 15},
        // The level-up's opening closed the drawer.
        {K::Tap, "open the mount drawer again", "mc_zuoqi.btn_1", 0},
        {K::WaitFrames, "mount drawer open again", "", 20},
        {K::Tap, "open the mount list", "mc_zuoqi.btn_3", 0},
        {K::WaitShown, "mount list", "mount-list", 0},
        {K::WaitFrames, "mount list shown", "", settle},
        {K::Tap, "release the slotted 赤兔", "item_zuoqi_1.btn_fangsheng", 0},
        {K::WaitShown, "release refused", "mount-release-refused", 0},
        {K::WaitFrames, "release refused shown", "", 60},
        {K::Tap, "release the free 绝影", "item_zuoqi_3.btn_fangsheng", 0},
        {K::WaitShown, "release asked", "mount-release-confirm", 0},
        {K::WaitFrames, "release asked shown", "", settle},
        {K::Tap, "confirm the release", "btn_queding", 0},
        {K::WaitShown, "released", "mount-released", 0},
        {K::WaitFrames, "released shown", "", 60},
        {K::Tap, "close the mount list", "WindowPetShengjie.btn_close", 0},
        {K::WaitFrames, "mount list closed", "", 15},
    };
}

std::shared_ptr<rt::DisplayObject> mountsScreen(const std::string& screen) {
    const bool awaited = MainShellWalk::awaited() == screen;
    // rfind with position 0 tests for a prefix without searching further. "mount-choice" lacks the
    // prefix but belongs here, since the choice opens over the stable.
    if (screen.rfind("stable", 0) == 0 || screen == "mount-choice") return stableScreen(screen, awaited);
    if (screen.rfind("mount-levelup", 0) == 0) {
        const auto window = opened<view::ZuoqiLevelUpWindow>();
        const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_ZuoqiLevelUp>();
        if (!window || !mediator || !mediator->mount()) return nullptr;
        // The levels are those of the walk's own mount: it starts at 2, a failed attempt leaves it
        // at 2 with a floating text, and a successful one brings it to 3. Starting data with
        // another level would leave both waits unmet.
        const std::int32_t level = mediator->mount()->petVo->level();
        // The plain name holds at any level and whether awaited or not, so the window is still
        // recognised between the attempts.
        if (screen == "mount-levelup") return window;
        if (!awaited) return nullptr;
        if (screen == "mount-levelup-failed") return level == 2 && floating() ? window : nullptr;
        // The effect once its burst has grown.
        if (screen == "mount-levelup-success")
            return level == 3 && window->_mc_shengjie && window->_mc_shengjie->currentFrame() >= 4 ? window
                                                                                                   : nullptr;
        return nullptr;
    }
    const auto list = opened<view::ZuoqiChakanWindow>();
    if (!list) return nullptr;
    auto* shownAlert = dynamic_cast<ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
    // The current alert is one place shared by the different questions. The open mount list,
    // checked above, is what makes this one the release question and not the stable's unlock.
    const auto alert = shownAlert ? shownAlert->shared_from_this() : nullptr;
    if (screen == "mount-release-confirm") return alert;
    if (alert) return nullptr;
    if (screen == "mount-list") return list;
    if (!awaited) return nullptr;
    auto* mounts = lightmvc::Context::getInjectInstance<models::ZuoqiModel>();
    // Without a model the count is 0, which meets neither test below. The walk starts with three
    // mounts: a refusal leaves 3, a release leaves 2, and the number separates two results that
    // otherwise look alike, each being a floating text over the list.
    const std::size_t count = mounts ? mounts->zuoqidataArray().size() : 0;
    if (screen == "mount-release-refused") return floating() && count == 3 ? list : nullptr;
    if (screen == "mount-released") return floating() && count == 2 ? list : nullptr;
    return nullptr;
}

std::vector<ScreenShots::Screen> mountsScreens() {
    std::vector<ScreenShots::Screen> screens;
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return mountsScreen(screen); }});
    return screens;
}
