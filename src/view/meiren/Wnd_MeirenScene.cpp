/*
 * Runs a scene of four tab pages, of which one at most is built at a time. Opening wires the
 * buttons and picks the first tab from the open argument; later taps and the goto calls go through
 * onTab, where switchTab replaces the page and the new page is then updated. The material holds
 * the pages and the buttons, so the getters reach through it and give null for a page that is not
 * built. Closing ends the toggle controller before the material whose buttons it was given.
 */
#include "view/meiren/Wnd_MeirenScene.h"

#include <array>
#include <cmath>
#include <string>

#include "core/QorEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ToggleController.h"
#include "ui/ViewBuild.h"
#include "view/common/CommonControlFun.h"
#include "view/meiren/Material_MeirenScene.h"
#include "view/meiren/Panel_Chakan_MeirenScene.h"
#include "view/meiren/Panel_Chuzhen_MeirenScene.h"
#include "view/meiren/Panel_Jinhua_MeirenScene.h"
#include "view/meiren/Panel_Shengji_MeirenScene.h"
#include "view/meiren/SlotMcs.h"

namespace view {

namespace {

// The open argument as a tab label: an integer, a number (truncated) or a
// decimal text; none for anything else.
std::optional<int> tabOf(const std::any& argument) {
    // The pointer form of any_cast gives null on another type, so each type is tried in turn, and
    // only an exact match counts.
    if (const int* given = std::any_cast<int>(&argument)) return *given;
    // NaN and the infinities have no integer value, so they fall through to none; 2.9 becomes 2.
    if (const double* number = std::any_cast<double>(&argument))
        if (std::isfinite(*number)) return static_cast<int>(*number);
    if (const std::string* text = std::any_cast<std::string>(&argument)) {
        try {
            // stoi reads the leading number and ignores what follows, so "2.7" gives 2; text
            // without a number or beyond int's range throws and counts as none.
            return std::stoi(*text);
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

ui::ViewClass<ui::Material_Base> Wnd_MeirenScene::windowClassName() const {
    return ui::viewClass<Material_MeirenScene, ui::Material_Base>();
}

std::shared_ptr<Material_MeirenScene> Wnd_MeirenScene::meirenMaterial() const {
    return std::static_pointer_cast<Material_MeirenScene>(material());
}

void Wnd_MeirenScene::excuteBeforeOpen() {
    auto art = meirenMaterial();
    _toggleController = std::make_shared<ui::ToggleController>();
    addTargetEvent(*art->_btn_xuanxiu1->container(), core::QorEvent::BUTTON_CLICK,
                   &Wnd_MeirenScene::onXuanxiu);
    const std::array<std::pair<std::shared_ptr<ui::Button>, int>, 4> tabs = {
        std::pair{art->_btn_chakan, ChakanLabel}, std::pair{art->_btn_chuzhen, ChuzhenLabel},
        std::pair{art->_btn_jinhua, JinhuaLabel}, std::pair{art->_btn_shengji, ShengjiLabel}};
    // The callbacks hold a bare this, so the controller must not outlive the scene's open state;
    // excuteBeforeClose ends it.
    for (const auto& [button, tab] : tabs)
        _toggleController->registerToggle(
            button, [this, tab = tab](const std::shared_ptr<ui::Button>&) { onTab(tab); });
    // Only a missing label falls back to the line-up: 0 stays 0, and 7 is passed on and ends in
    // switchTab's default branch. The first page is built without the update() that onTab adds.
    switchTab(tabOf(m_arg1).value_or(ChuzhenLabel));
}

void Wnd_MeirenScene::switchTab(int tab) {
    auto art = meirenMaterial();
    // Leaves before anything is cleared, so the page and _currentPage stay as they were.
    if (!art || !art->_pos_container_tab) return;
    art->clearPanels();
    // Stays -1 until the new page is in place, which is also what an unknown label leaves behind.
    _currentPage = -1;
    std::shared_ptr<ui::Panel_Base> panel;
    std::shared_ptr<ui::Button> button;
    switch (tab) {
        case ChakanLabel:
            // The typed pointer in the material is what onTab and the getters look at; panel is
            // the same object as its base, for the shared steps after the switch.
            panel = art->chakanPanel = ui::newView<Panel_Chakan_MeirenScene>();
            button = art->_btn_chakan;
            break;
        case JinhuaLabel:
            panel = art->jinhuaPanel = ui::newView<Panel_Jinhua_MeirenScene>();
            button = art->_btn_jinhua;
            break;
        case ShengjiLabel:
            panel = art->shengjiPanel = ui::newView<Panel_Shengji_MeirenScene>();
            button = art->_btn_shengji;
            break;
        case ChuzhenLabel:
            panel = art->chuzhenPanel = ui::newView<Panel_Chuzhen_MeirenScene>();
            button = art->_btn_chuzhen;
            break;
        default:
            // With no page shown, no tab may look selected.
            for (const auto& each : _toggleController->buttons()) each->setIsSelected(false);
            return;
    }
    art->_pos_container_tab->fillWithObject(panel->panelContainer(), false);
    _toggleController->changeBtnStatus(*button);
    _currentPage = tab;
}

void Wnd_MeirenScene::onTab(int tab) {
    switchTab(tab);
    auto art = meirenMaterial();
    if (!art) return;
    // switchTab has cleared the earlier page, so of these four only the page just built is there
    // to update.
    if (art->chakanPanel) art->chakanPanel->update();
    if (art->jinhuaPanel) art->jinhuaPanel->update();
    if (art->shengjiPanel) art->shengjiPanel->update();
    if (art->chuzhenPanel) art->chuzhenPanel->update();
}

void Wnd_MeirenScene::gotoShengjiPanel(const std::shared_ptr<models::CardData>& card) {
    if (!meirenMaterial()) return;
    onTab(ShengjiLabel);
    // The card goes in after the switch, since a page that was open before has been replaced;
    // given earlier, it would be lost with the old page. The pointer is read again and checked
    // because switchTab can return without building.
    if (auto panel = meirenMaterial()->shengjiPanel) panel->setMainCardData(card);
}

void Wnd_MeirenScene::gotoJinhuaPanel(const std::shared_ptr<models::CardData>& card) {
    if (!meirenMaterial()) return;
    onTab(JinhuaLabel);
    if (auto panel = meirenMaterial()->jinhuaPanel) panel->setMainCardData(card);
}

void Wnd_MeirenScene::gotoChuzhenPanelCardIndex(const std::shared_ptr<models::CardData>& card) {
    auto art = meirenMaterial();
    if (!art) return;
    // A line-up page already there is kept and not refreshed, only moved to the card.
    if (!art->chuzhenPanel) onTab(ChuzhenLabel);
    if (auto panel = meirenMaterial()->chuzhenPanel) panel->changePos(card);
}

void Wnd_MeirenScene::onXuanxiu(rt::Event&) {
    CommonControlFun::gotoXuanxiuWindow();
}

std::shared_ptr<ui::Button> Wnd_MeirenScene::getBtn_xuanxiu1() const {
    const auto art = meirenMaterial();
    return art ? art->_btn_xuanxiu1 : nullptr;
}

std::shared_ptr<Panel_Chuzhen_MeirenScene> Wnd_MeirenScene::getChuzhenPanel() const {
    const auto art = meirenMaterial();
    return art ? art->chuzhenPanel : nullptr;
}

std::shared_ptr<ui::Button> Wnd_MeirenScene::getChuzhenBtn() const {
    const auto panel = getChuzhenPanel();
    return panel ? panel->_btn_buzhen : nullptr;
}

std::shared_ptr<rt::DisplayObject> Wnd_MeirenScene::getWuqiBtn() const {
    const auto panel = getChuzhenPanel();
    return panel ? panel->_mc_wuqi : nullptr;
}

std::shared_ptr<ui::Button> Wnd_MeirenScene::getSwitchBtn() const {
    const auto panel = getChuzhenPanel();
    return panel ? panel->_btn_skill : nullptr;
}

std::shared_ptr<rt::DisplayObject> Wnd_MeirenScene::getMCSkill1() const {
    const auto panel = getChuzhenPanel();
    return panel ? panel->_mc_skill1 : nullptr;
}

std::shared_ptr<rt::DisplayObject> Wnd_MeirenScene::getMeirenShenji_MCXuanzheMeiren() const {
    const auto art = meirenMaterial();
    // The && binds tighter than the ?:, so both the material and the page are checked before the
    // part is read.
    return art && art->shengjiPanel ? art->shengjiPanel->_mc_shengji : nullptr;
}

std::shared_ptr<rt::DisplayObject> Wnd_MeirenScene::getMeirenShenji_MCCailiaoMeiren() const {
    const auto art = meirenMaterial();
    return art && art->shengjiPanel ? art->shengjiPanel->_mc_tunshi1 : nullptr;
}

std::shared_ptr<rt::DisplayObject> Wnd_MeirenScene::getMeirenShenji_Btnshenji() const {
    const auto art = meirenMaterial();
    return art && art->shengjiPanel ? art->shengjiPanel->_btn_shengji : nullptr;
}

void Wnd_MeirenScene::excuteBeforeClose() {
    // The check covers a close without a controller. Its callbacks lead back into this scene, so
    // it goes before the material and its pages.
    if (_toggleController) _toggleController->destory();
    _toggleController.reset();
    if (auto art = meirenMaterial()) art->destory();
    _currentPage = -1;
}

}  // namespace view
