#include "view/meiren/Wnd_MeirenScene.h"

#include <array>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ToggleController.h"
#include "view/meiren/Material_MeirenScene.h"

namespace view {

namespace {

// The page titles until the pages are built, by label.
constexpr std::array<const char*, 4> kPageTitles = {"查看", "进化", "升级", "出阵"};

}  // namespace

ui::ViewClass<ui::Material_Base> Wnd_MeirenScene::windowClassName() const {
    return ui::viewClass<Material_MeirenScene, ui::Material_Base>();
}

void Wnd_MeirenScene::excuteBeforeOpen() {
    auto material = std::static_pointer_cast<Material_MeirenScene>(this->material());
    _toggleController = std::make_shared<ui::ToggleController>();
    const std::array<std::shared_ptr<ui::Button>, 4> tabs = {material->_btn_chakan, material->_btn_jinhua,
                                                             material->_btn_shengji, material->_btn_chuzhen};
    for (int page = 0; page < static_cast<int>(tabs.size()); ++page)
        _toggleController->registerToggle(
            tabs[static_cast<std::size_t>(page)],
            [this, page](const std::shared_ptr<ui::Button>&) { showPage(page); });
    int page = ChuzhenLabel;
    if (const int* given = std::any_cast<int>(&m_arg1)) page = *given;
    if (page < ChakanLabel || page > ChuzhenLabel) page = ChuzhenLabel;
    _toggleController->changeBtnStatus(*tabs[static_cast<std::size_t>(page)]);
    showPage(page);
}

void Wnd_MeirenScene::showPage(int page) {
    auto material = std::static_pointer_cast<Material_MeirenScene>(this->material());
    if (!material || !material->_pos_container_tab) return;
    auto art = rt::ClipLibrary::create("MeirenPage");
    if (auto title = art->getChildByName<rt::TextField>("fnt_title"))
        title->setText(kPageTitles[static_cast<std::size_t>(page)]);
    material->_pos_container_tab->fillWithObject(art, false);
    _currentPage = page;
}

void Wnd_MeirenScene::excuteBeforeClose() {
    if (_toggleController) _toggleController->destory();
    _toggleController.reset();
    if (material()) material()->destory();
}

}  // namespace view
