/*
 * Runs the market scene's tabs over the widgets held by its material. Opening registers the four
 * tab buttons with a toggle controller and shows the first page; a tab press comes back through
 * showTab, which drops the old panel, builds the new one and marks the button. The page number
 * indexes the tab buttons, the panel array and the panel choice alike, so their orders must agree.
 * Closing removes the listeners and panels before the material destroys its widgets.
 */
#include "view/jishi/Wnd_JishiScene.h"

#include <array>

#include "core/QorEvent.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ToggleController.h"
#include "view/common/Util.h"
#include "view/jishi/JishiPanels.h"
#include "view/jishi/Material_JishiScene.h"

namespace view {

namespace {

// The order has to follow the label constants: page 2 is TuangouLabel, and index 2 here is
// _btn_tuangou.
std::array<std::shared_ptr<ui::Button>, 4> tabsOf(const Material_JishiScene& material) {
    return {material._btn_daoju, material._btn_libao, material._btn_tuangou, material._btn_jifenshangcheng};
}

// The default branch serves JifenLabel; showTab rejects pages outside 0 to 3 before calling this.
std::shared_ptr<ui::Panel_Base> makePanel(int page) {
    switch (page) {
        case Wnd_JishiScene::DaojuLabel:
            return std::make_shared<Panel_Daoju_JishiScene>();
        case Wnd_JishiScene::LibaoLabel:
            return std::make_shared<Panel_Libao_JishiScene>();
        case Wnd_JishiScene::TuangouLabel:
            return std::make_shared<Panel_Tuangou_JishiScene>();
        default:
            return std::make_shared<Panel_Jifenshangcheng_JishiScene>();
    }
}

}  // namespace

ui::ViewClass<ui::Material_Base> Wnd_JishiScene::windowClassName() const {
    return ui::viewClass<Material_JishiScene, ui::Material_Base>();
}

void Wnd_JishiScene::excuteBeforeOpen() {
    // The static cast relies on windowClassName naming Material_JishiScene; changing one means
    // changing the other.
    auto material = std::static_pointer_cast<Material_JishiScene>(this->material());
    _toggleController = std::make_shared<ui::ToggleController>();
    const auto tabs = tabsOf(*material);
    for (int page = 0; page < static_cast<int>(tabs.size()); ++page)
        _toggleController->registerToggle(
            tabs[static_cast<std::size_t>(page)],
            [this, page](const std::shared_ptr<ui::Button>&) { showTab(page); });
    material->_btn_chongzhi->addEventListener(core::QorEvent::BUTTON_CLICK, this,
                                              &Wnd_JishiScene::onChongzhi);
    int page = DaojuLabel;
    // An argument that is empty or not an int leaves the default page, while an int out of range,
    // such as 7, shows no tab at all.
    if (const int* given = std::any_cast<int>(&m_arg1)) page = *given;
    if (page >= DaojuLabel && page <= JifenLabel) showTab(page);
}

void Wnd_JishiScene::showTab(int page) {
    auto material = std::static_pointer_cast<Material_JishiScene>(this->material());
    // A bad page returns before dropPanels, so the panel already shown stays.
    if (!material || !material->_pos_tab_jishi || page < DaojuLabel || page > JifenLabel) return;
    // Sets _currentPage to -1, so currentPanel gives null until the new panel is in place.
    dropPanels();
    auto panel = makePanel(page);
    // Stored before build, so dropPanels can find and clear the panel from here on.
    material->panels[static_cast<std::size_t>(page)] = panel;
    panel->build();
    material->_pos_tab_jishi->fillWithObject(panel->panelContainer(), false);
    if (_toggleController)
        _toggleController->changeBtnStatus(*tabsOf(*material)[static_cast<std::size_t>(page)]);
    _currentPage = page;
}

std::shared_ptr<ui::Panel_Base> Wnd_JishiScene::currentPanel() const {
    auto material = std::static_pointer_cast<Material_JishiScene>(this->material());
    // The test for -1 must come before the cast to size_t, which would turn it into a huge index.
    if (!material || _currentPage < 0) return nullptr;
    return material->panels[static_cast<std::size_t>(_currentPage)];
}

void Wnd_JishiScene::dropPanels() {
    auto material = std::static_pointer_cast<Material_JishiScene>(this->material());
    if (!material) return;
    // The container is taken out of the scene before its panel is cleared.
    if (material->_pos_tab_jishi) material->_pos_tab_jishi->removeChildren();
    for (auto& panel : material->panels)
        if (panel) {
            // Kept to the end of this call: a switch may come from the panel's own row.
            auto gone = std::move(panel);
            gone->clear();
        }
    _currentPage = -1;
}

void Wnd_JishiScene::onChongzhi(rt::Event&) {
    Util::openChongzhiWinodow();
}

void Wnd_JishiScene::excuteBeforeClose() {
    auto material = std::static_pointer_cast<Material_JishiScene>(this->material());
    if (material && material->_btn_chongzhi)
        material->_btn_chongzhi->removeEventListener(core::QorEvent::BUTTON_CLICK, this,
                                                     &Wnd_JishiScene::onChongzhi);
    // The tab callbacks capture this, so the controller is destroyed before the panels and no tab
    // press can build a new one during teardown.
    if (_toggleController) _toggleController->destory();
    _toggleController.reset();
    // Must precede the material's destory, which releases the place that dropPanels empties.
    dropPanels();
    if (material) material->destory();
}

}  // namespace view
