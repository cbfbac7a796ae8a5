#include "view/meiren/Material_MeirenScene.h"

#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"

namespace view {

std::string Material_MeirenScene::windowMaterialName() const {
    return "Material_MeirenScene";
}

void Material_MeirenScene::initModule() {
    const auto& art = *m_windowMaterial;
    _btn_chakan = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_chakan"));
    _btn_jinhua = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_jinhua"));
    _btn_shengji = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_shengji"));
    _btn_chuzhen = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_chuzhen"));
    _pos_container_tab = ui::Position::wrap(*ui::artChild(art, "pos_container_tab"));
}

void Material_MeirenScene::destory() {
    for (auto* button : {&_btn_chakan, &_btn_jinhua, &_btn_shengji, &_btn_chuzhen}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    if (_pos_container_tab) _pos_container_tab->destory();
    _pos_container_tab.reset();
    Material_Base::destory();
}

}  // namespace view
