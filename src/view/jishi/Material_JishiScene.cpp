/*
 * Binds the market scene's art to typed widgets and tears them down again. initModule fills the
 * fields from named children of the loaded clip, and the scene's window then puts its panels into
 * the array kept here. destory clears those panels before it releases the buttons and the place
 * they were shown in.
 */
#include "view/jishi/Material_JishiScene.h"

#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Panel_Base.h"
#include "ui/Position.h"

namespace view {

std::string Material_JishiScene::windowMaterialName() const {
    return "SceneJishi";
}

void Material_JishiScene::initModule() {
    const auto& art = *m_windowMaterial;
    _btn_chongzhi = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_chongzhi"));
    _btn_daoju = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_daoju"));
    _btn_libao = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_libao"));
    _btn_tuangou = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_tuangou"));
    _btn_jifenshangcheng = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_jifenshangcheng"));
    _pos_tab_jishi = ui::Position::wrap(*ui::artChild(art, "pos_tab_jishi"));
    // Empties the placeholder so that nothing shows there until a tab's panel is put in.
    _pos_tab_jishi->removeChildren();
}

void Material_JishiScene::destory() {
    for (auto& panel : panels)
        if (panel) {
            // Moving empties the slot before clear runs, so a repeated destory finds no panel to
            // clear twice.
            auto gone = std::move(panel);
            gone->clear();
        }
    for (auto* button : {&_btn_chongzhi, &_btn_daoju, &_btn_libao, &_btn_tuangou, &_btn_jifenshangcheng}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    if (_pos_tab_jishi) _pos_tab_jishi->destory();
    _pos_tab_jishi.reset();
    Material_Base::destory();
}

}  // namespace view
