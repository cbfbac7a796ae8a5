#include "view/jishi/Wnd_JishiScene.h"

#include <array>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ToggleController.h"
#include "view/jishi/Material_JishiScene.h"

namespace view {

namespace {

// The page titles until the pages are built, by label.
constexpr std::array<const char*, 4> kPageTitles = {"道具", "礼包", "团购", "积分"};

}  // namespace

ui::ViewClass<ui::Material_Base> Wnd_JishiScene::windowClassName() const {
    return ui::viewClass<Material_JishiScene, ui::Material_Base>();
}

void Wnd_JishiScene::excuteBeforeOpen() {
    auto material = std::static_pointer_cast<Material_JishiScene>(this->material());
    _toggleController = std::make_shared<ui::ToggleController>();
    const std::array<std::shared_ptr<ui::Button>, 4> tabs = {material->_btn_daoju, material->_btn_libao,
                                                             material->_btn_tuangou, material->_btn_jifen};
    for (int page = 0; page < static_cast<int>(tabs.size()); ++page)
        _toggleController->registerToggle(
            tabs[static_cast<std::size_t>(page)],
            [this, page](const std::shared_ptr<ui::Button>&) { showPage(page); });
    int page = DaojuLabel;
    if (const int* given = std::any_cast<int>(&m_arg1)) page = *given;
    if (page < DaojuLabel || page > JifenLabel) page = DaojuLabel;
    _toggleController->changeBtnStatus(*tabs[static_cast<std::size_t>(page)]);
    showPage(page);
}

void Wnd_JishiScene::showPage(int page) {
    auto material = std::static_pointer_cast<Material_JishiScene>(this->material());
    if (!material || !material->_pos_container_tab) return;
    auto art = rt::ClipLibrary::create("JishiPage");
    if (auto title = art->getChildByName<rt::TextField>("fnt_title"))
        title->setText(kPageTitles[static_cast<std::size_t>(page)]);
    material->_pos_container_tab->fillWithObject(art, false);
    _currentPage = page;
}

void Wnd_JishiScene::excuteBeforeClose() {
    if (_toggleController) _toggleController->destory();
    _toggleController.reset();
    if (material()) material()->destory();
}

}  // namespace view
