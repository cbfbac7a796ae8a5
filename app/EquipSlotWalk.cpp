/*
 * Supplies the scripted steps through a card's weapon slot and the tests that tell when each
 * screen on that way is up. The steps of equipSlotWalk() run in order, and their WaitShown entries
 * name screens; equipSlotScreen() answers for the names in kScreens by looking at the open
 * windows, the state of the re-rolled piece and the slot's icon. A name matches only while
 * MainShellWalk awaits it, because several of these screens share a window and differ only in when
 * they are looked for. equipSlotScreens() wraps the same test for the screenshots, so a name must
 * be spelled alike in all three places.
 */
#include "EquipSlotWalk.h"

#include "gamevo/EquipVO.h"
#include "lightmvc/Context.h"
#include "models/EquipData.h"
#include "net/Communication.h"
#include "runtime/DisplayObject.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/PageController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/meiren/GenghuanChooseWindow.h"
#include "view/meiren/GenghuanWindow.h"
#include "view/meiren/Material_MeirenScene.h"
#include "view/meiren/Panel_Chuzhen_MeirenScene.h"
#include "view/meiren/SlotMcs.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "view/zhuangbei/EquipXilianWindow.h"
#include "view/zhuangbei/MDI_EquipXilian.h"

namespace {

// A name added here also needs a branch in equipSlotScreen(), which answers nullptr for names it
// does not know.
constexpr const char* kScreens[] = {"equip-slot-detail", "equip-reroll",      "equip-reroll-proposal",
                                    "equip-reroll-kept", "equip-slot-choice", "equip-slot-confirm",
                                    "equip-slot-armed",  "equip-slot-removed"};

template <class W>
std::shared_ptr<W> opened() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

// Follows the open scene window to its art and on to the line-up panel. A closed window, one of
// another class or missing art all end in nullptr, so callers test a single result.
std::shared_ptr<view::Panel_Chuzhen_MeirenScene> lineUp() {
    auto scene = std::dynamic_pointer_cast<view::Wnd_MeirenScene>(
        ui::WindowManager_New::getInstance().getCurrentWindowOpened(
            ui::WindowManager_New::MeirenSceneWindow));
    const auto art = scene ? scene->meirenMaterial() : nullptr;
    return art ? art->chuzhenPanel : nullptr;
}

// True while at least one request is open or the float layer's scene has a child; a missing layer
// or scene counts as no text.
bool answering() {
    const auto& floats = ui::LayerController::instance().floatLayer();
    return net::Communication::openRequests() > 0 ||
           (floats && floats->scene() && floats->scene()->numChildren() > 0);
}

}  // namespace

std::vector<MainShellWalk::Step> equipSlotWalk() {
    using K = MainShellWalk::Step::Kind;
    // At the 30 frames a second DevSession sets, 45 frames are 1.5 seconds.
    constexpr int settle = 45;
    // With piece 1 this becomes item_genghuan_1.btn_choose.
    const std::string otherWeapon = "item_genghuan_" + std::to_string(kWalkOtherWeaponPiece) + ".btn_choose";
    // Each tap relies on what the steps before it opened or closed, so steps cannot be moved
    // singly. The later visits to the detail and the choice are timed by frames alone.
    return {
        {K::Tap, "heroines for the slots", "btn_meiren", 0},
        {K::WaitShown, "line-up for the slots", "heroines", 0},
        {K::WaitFrames, "line-up for the slots shown", "", settle},
        {K::Tap, "the first card's weapon", "mc_wuqi", 0},
        {K::WaitShown, "slot detail", "equip-slot-detail", 0},
        {K::WaitFrames, "slot detail shown", "", settle},
        {K::Tap, "re-roll the weapon", "WindowGenghuan.btn_xilian", 0},
        {K::WaitShown, "re-roll window", "equip-reroll", 0},
        {K::WaitFrames, "re-roll window shown", "", settle},
        {K::Tap, "the copper way", "WindowXilian.btn_2", 0},
        {K::WaitFrames, "the copper way chosen", "", 10},
        {K::Tap, "re-roll", "WindowXilian.btn_xilian", 0},
        {K::WaitShown, "the proposal", "equip-reroll-proposal", 0},
        {K::WaitFrames, "the proposal shown", "", settle},
        // Until the floating text has gone.
        {K::WaitFrames, "the proposal read", "", 90},
        {K::Tap, "keep it", "WindowXilian.btn_tihuan", 0},
        {K::WaitShown, "the proposal kept", "equip-reroll-kept", 0},
        {K::WaitFrames, "the proposal kept shown", "", settle},
        {K::WaitFrames, "the kept text read", "", 90},
        {K::Tap, "close the re-roll window", "WindowXilian.btn_close", 0},
        {K::WaitFrames, "re-roll window closed", "", 15},
        {K::Tap, "the weapon again", "mc_wuqi", 0},
        {K::WaitFrames, "slot detail again", "", settle},
        {K::Tap, "change the weapon", "WindowGenghuan.btn_genghuan", 0},
        {K::WaitShown, "the weapon choice", "equip-slot-choice", 0},
        {K::WaitFrames, "the weapon choice shown", "", settle},
        {K::Tap, "the other card's weapon", otherWeapon, 0},
        {K::WaitShown, "asked to take it", "equip-slot-confirm", 0},
        {K::WaitFrames, "the question shown", "", settle},
        {K::Tap, "take it", "btn_queding", 0},
        {K::WaitShown, "the weapon armed", "equip-slot-armed", 0},
        {K::WaitFrames, "the weapon armed shown", "", settle},
        {K::WaitFrames, "the armed text read", "", 90},
        {K::Tap, "the new weapon", "mc_wuqi", 0},
        {K::WaitFrames, "its detail", "", settle},
        {K::Tap, "change it again", "WindowGenghuan.btn_genghuan", 0},
        {K::WaitFrames, "the choice again", "", settle},
        {K::Tap, "remove the weapon", "WindowGenghuanChoose.btn_xiexia", 0},
        {K::WaitShown, "the weapon removed", "equip-slot-removed", 0},
        {K::WaitFrames, "the weapon removed shown", "", settle},
        {K::WaitFrames, "the removed text read", "", 90},
    };
}

std::shared_ptr<rt::DisplayObject> equipSlotScreen(const std::string& screen) {
    if (MainShellWalk::awaited() != screen) return nullptr;
    if (screen == "equip-slot-detail") return opened<view::GenghuanWindow>();
    // While this window is open it decides alone: a name reaching this point that is not one of
    // its three gives nullptr, whatever else is open.
    if (const auto reroll = opened<view::EquipXilianWindow>()) {
        const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_EquipXilian>();
        const auto& piece = mediator ? mediator->equipData() : nullptr;
        // Without the piece's data its state cannot be read, so even the plain re-roll screen is
        // withheld.
        if (!piece || !piece->equipVO) return nullptr;
        const bool pending = piece->equipVO->xilianState() != 0;
        if (screen == "equip-reroll") return reroll;
        if (screen == "equip-reroll-proposal") return pending ? reroll : nullptr;
        // No pending proposal could also mean that none was made yet, so this test leans on the
        // name being awaited only after the tap that keeps it.
        if (screen == "equip-reroll-kept")
            return !pending && net::Communication::openRequests() == 0 ? reroll : nullptr;
        return nullptr;
    }
    if (screen == "equip-slot-confirm") return opened<ui::JinggaoWindow>();
    const auto choice = opened<view::GenghuanChooseWindow>();
    // The question comes up after a choice is tapped, so the choice stops matching once the
    // question is open.
    if (screen == "equip-slot-choice") return opened<ui::JinggaoWindow>() ? nullptr : choice;
    // The two screens left are the bare line-up: one of these windows still open means the step is
    // not over.
    if (choice || opened<ui::JinggaoWindow>() || opened<view::GenghuanWindow>()) return nullptr;
    const auto panel = lineUp();
    if (!panel || !panel->_mc_wuqi) return nullptr;
    // Once the reply has come and its floating text shows.
    if (!answering()) return nullptr;
    // The slot already holds a weapon when the walk begins, so the icon alone would match too
    // early; the checks above hold it back.
    if (screen == "equip-slot-armed") return panel->_mc_wuqi->hasIcon() ? panel->panelContainer() : nullptr;
    if (screen == "equip-slot-removed") return panel->_mc_wuqi->hasIcon() ? nullptr : panel->panelContainer();
    return nullptr;
}

std::vector<ScreenShots::Screen> equipSlotScreens() {
    std::vector<ScreenShots::Screen> screens;
    // Each entry owns a copy of its name and runs the test when called, not when the list is
    // built.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return equipSlotScreen(screen); }});
    return screens;
}
