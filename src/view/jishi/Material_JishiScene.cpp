#include "view/jishi/Material_JishiScene.h"

#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"

namespace view {

std::string Material_JishiScene::windowMaterialName() const {
    return "Material_JishiScene";
}

void Material_JishiScene::initModule() {
    const auto& art = *m_windowMaterial;
    _btn_daoju = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_daoju"));
    _btn_libao = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_libao"));
    _btn_tuangou = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_tuangou"));
    _btn_jifen = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_jifen"));
    _pos_container_tab = ui::Position::wrap(*ui::artChild(art, "pos_container_tab"));
}

void Material_JishiScene::destory() {
    for (auto* button : {&_btn_daoju, &_btn_libao, &_btn_tuangou, &_btn_jifen}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    if (_pos_container_tab) _pos_container_tab->destory();
    _pos_container_tab.reset();
    Material_Base::destory();
}

}  // namespace view
