/*
 * Scripts a tour of the equipment windows and decides which of their screens is showing.
 * equipmentWalk() lists taps and waits from home through strengthening, re-rolling and refining,
 * then back out; equipmentScreen() recognises the names in kScreens from the open windows, the
 * refining selections and the focused tab. Its tests run from the windows on top down to the list,
 * and an open upper window hides the screens below it. Most names match whenever their window
 * shows, while those told by a passing effect also need the walk to be awaiting them.
 * equipmentScreens() offers the same test to the screenshots.
 */
#include "EquipmentWalk.h"

#include "lightmvc/Context.h"
#include "runtime/DisplayObject.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/LayerController.h"
#include "ui/TabController.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/zhuangbei/EquipLianhuaWindow.h"
#include "view/zhuangbei/EquipXilianWindow.h"
#include "view/zhuangbei/MDI_EquipLianhua.h"
#include "view/zhuangbei/QianghuaWindow.h"
#include "view/zhuangbei/ZhuangbeiWindow.h"

namespace {

// Order counts where conditions overlap: equipment-strengthen matches for as long as its window is
// open, so the crit and the success, which ask for more, stand before it. The refused strengthen
// stands before the clothes list for the same reason.
constexpr const char* kScreens[] = {
    "refining-reward",      "refining-choice",         "refining-choosing",      "equipment-reroll",
    "refining-chosen",      "equipment-refining",      "equipment-crit",         "equipment-strengthened",
    "equipment-strengthen", "equipment-no-strengthen", "equipment-list-clothes", "equipment-list"};

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// Builds the tap target for a button in one row of the list: piece 8 with btn_qianghua gives
// item_zhuangbei_8.btn_qianghua.
std::string row(int piece, const char* button) {
    return "item_zhuangbei_" + std::to_string(piece) + "." + button;
}

// The floating text over the windows, while one shows.
std::shared_ptr<rt::DisplayObject> floatingText() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    if (!floats || !floats->scene() || floats->scene()->numChildren() == 0) return nullptr;
    // This is the whole layer, not the text itself. The words are not read, so a caller cannot
    // tell one message from another by this result.
    return floats;
}

}  // namespace

std::vector<MainShellWalk::Step> equipmentWalk() {
    using K = MainShellWalk::Step::Kind;
    // One second at 30 frames a second; the waits after a refusal or a strengthen use 45 frames
    // instead.
    constexpr int settle = 30;
    // Pieces 7 and 8 give item_lianhua_7.btn_choose and item_lianhua_8.btn_choose, rows of the
    // refining choice rather than of the equipment list.
    const std::string spareWeapon = "item_lianhua_" + std::to_string(kWalkSpareWeaponPiece) + ".btn_choose";
    const std::string spareCloak = "item_lianhua_" + std::to_string(kWalkSpareCloakPiece) + ".btn_choose";
    // The steps depend on the starting pieces and on each other: the refining can be reached here
    // only through the re-roll window, and both spare pieces must be chosen before refining-choice
    // can match.
    return {
        {K::Tap, "home for the equipment", "btn_dongfu", 0},
        {K::WaitShown, "home before the equipment", "home", 0},
        {K::WaitFrames, "home before the equipment shown", "", settle},
        {K::Tap, "open the equipment drawer", "mc_zhaungbei.btn_1", 0},
        {K::WaitFrames, "equipment drawer open", "", 20},
        // The drawer's equipment button carries the drawer label's name.
        {K::Tap, "open the equipment list", "mc_zhaungbei.btn_1", 0},
        {K::WaitShown, "equipment list", "equipment-list", 0},
        {K::WaitFrames, "equipment list shown", "", settle},
        {K::Tap, "the clothes", "WindowZhuangbei.btn_yishan", 0},
        {K::WaitShown, "equipment clothes", "equipment-list-clothes", 0},
        {K::WaitFrames, "equipment clothes shown", "", settle},
        {K::Tap, "strengthen the dodge cloak", row(kWalkSpareCloakPiece, "btn_qianghua"), 0},
        {K::WaitShown, "the cloak cannot be strengthened", "equipment-no-strengthen", 0},
        {K::WaitFrames, "the refusal shown", "", 45},
        {K::Tap, "the weapons", "WindowZhuangbei.btn_wuqi", 0},
        {K::WaitFrames, "the weapons again", "", 15},
        {K::Tap, "strengthen the weapon", row(kWalkWeaponPiece, "btn_qianghua"), 0},
        {K::WaitShown, "strengthen window", "equipment-strengthen", 0},
        {K::WaitFrames, "strengthen window shown", "", settle},
        {K::Tap, "strengthen once", "WindowQianghua.btn_qianghua", 0},
        {K::WaitShown, "strengthened", "equipment-strengthened", 0},
        {K::WaitFrames, "strengthened shown", "", 45},
        {K::Tap, "strengthen again", "WindowQianghua.btn_qianghua", 0},
        {K::WaitShown, "the crit", "equipment-crit", 0},
        {K::WaitFrames, "the crit shown", "", 45},
        {K::Tap, "close the strengthen window", "WindowQianghua.btn_close", 0},
        {K::WaitFrames, "strengthen window closed", "", 15},
        {K::Tap, "re-roll the weapon", row(kWalkWeaponPiece, "btn_xilian"), 0},
        {K::WaitShown, "re-roll window", "equipment-reroll", 0},
        {K::WaitFrames, "re-roll window shown", "", settle},
        {K::Tap, "to the refining", "WindowXilian.btn_lianhua", 0},
        {K::WaitShown, "refining window", "equipment-refining", 0},
        {K::WaitFrames, "refining window shown", "", settle},
        {K::Tap, "a refining slot", "mc_equip1", 0},
        {K::WaitShown, "refining choice open", "refining-choosing", 0},
        {K::WaitFrames, "refining choice shown", "", settle},
        {K::Tap, "choose the spare cloak", spareCloak, 0},
        {K::Tap, "choose the spare weapon", spareWeapon, 0},
        {K::WaitShown, "two pieces chosen", "refining-choice", 0},
        {K::WaitFrames, "two pieces chosen shown", "", settle},
        {K::Tap, "confirm the choice", "WindowLianhuaChoose.btn_queding", 0},
        {K::WaitShown, "slots filled", "refining-chosen", 0},
        {K::WaitFrames, "slots filled shown", "", settle},
        {K::Tap, "refine", "WindowZhuangbeiLianhua.btn_lianhua", 0},
        {K::WaitShown, "refining reward", "refining-reward", 0},
        {K::WaitFrames, "refining reward shown", "", settle},
        {K::Tap, "close the reward", "btn_close", 0},
        {K::WaitFrames, "reward closed", "", 15},
        {K::Tap, "close the refining", "WindowZhuangbeiLianhua.btn_close", 0},
        {K::WaitFrames, "refining closed", "", 15},
        {K::Tap, "close the equipment list", "WindowZhuangbei.btn_close", 0},
        {K::WaitFrames, "equipment list closed", "", 15},
    };
}

std::shared_ptr<rt::DisplayObject> equipmentScreen(const std::string& screen) {
    // Used only for the screens that are told by a burst or a floating text; the others match
    // without being awaited.
    const bool awaited = MainShellWalk::awaited() == screen;
    const auto refining = opened<view::EquipLianhuaWindow>();
    // The reward window's class is not specific to refining, so the refining window must be open
    // as well.
    if (screen == "refining-reward") return refining ? opened<view::CommonRewardWindow>() : nullptr;
    if (screen == "refining-choice" || screen == "refining-choosing") {
        // Once the walk has chosen its two pieces, and before.
        const auto* chooser = lightmvc::Context::getInjectInstance<view::MDI_EquipLianhuaChoose>();
        if (!chooser) return nullptr;
        // Both sides are booleans: with two pieces chosen only refining-choice matches, and with
        // none, one or more than two only refining-choosing does.
        return (chooser->selection().size() == 2) == (screen == "refining-choice")
                   ? opened<view::EquipLianhuaChooseWindow>()
                   : nullptr;
    }
    if (screen == "equipment-reroll") return opened<view::EquipXilianWindow>();
    // From here an open refining window hides the strengthen window and the list, so their names
    // give nullptr.
    if (refining) {
        // The chooser and the reward cover the slots, so neither slot screen matches until they
        // are closed.
        if (opened<view::EquipLianhuaChooseWindow>() || opened<view::CommonRewardWindow>()) return nullptr;
        const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_EquipLianhua>();
        if (!mediator) return nullptr;
        // The same window serves two screens: an empty selection is equipment-refining, one piece
        // or more is refining-chosen.
        if (screen == "refining-chosen") return mediator->selection().empty() ? nullptr : refining;
        if (screen == "equipment-refining") return mediator->selection().empty() ? refining : nullptr;
        return nullptr;
    }
    // With this window open only its three screens can match. The crit needs its clip at frame 4
    // or later, so at frame 3 the answer is still nullptr.
    if (const auto strengthen = opened<view::QianghuaWindow>()) {
        // The crit's picture once its burst has grown.
        if (screen == "equipment-crit")
            return awaited && strengthen->_mc_baoji && strengthen->_mc_baoji->currentFrame() >= 4 ? strengthen
                                                                                                  : nullptr;
        // Any floating text satisfies this, the crit's included, so the awaited name has to tell
        // the two strengthens apart.
        if (screen == "equipment-strengthened") return awaited && floatingText() ? strengthen : nullptr;
        if (screen == "equipment-strengthen") return strengthen;
        return nullptr;
    }
    // The list may still be open under the re-roll window but does not count as shown then.
    if (opened<view::EquipXilianWindow>()) return nullptr;
    const auto list = opened<view::ZhuangbeiWindow>();
    // Without a focused tab the list cannot be told apart as weapons or clothes, so none of its
    // screens match.
    if (!list || !list->_tab || !list->_tab->focused()) return nullptr;
    // Returns the float layer, not the list: the refusal is the text, and the list below it stays
    // as it was.
    if (screen == "equipment-no-strengthen") return awaited ? floatingText() : nullptr;
    if (screen == "equipment-list-clothes")
        return list->_tab->focused() == list->_btn_yishan ? list : nullptr;
    // Focus is compared by button identity, so weapons and clothes can never both match.
    if (screen == "equipment-list") return list->_tab->focused() == list->_btn_wuqi ? list : nullptr;
    return nullptr;
}

std::vector<ScreenShots::Screen> equipmentScreens() {
    std::vector<ScreenShots::Screen> screens;
    // The lambda copies the name into its own string, so each entry stays valid after this loop
    // ends.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return equipmentScreen(screen); }});
    return screens;
}
