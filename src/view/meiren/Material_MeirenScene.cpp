/*
 * Binds the scene's art to its buttons and page placeholder and takes them down again. initModule
 * finds the children by name in m_windowMaterial. clearPanels empties the placeholder and releases
 * whichever page is set, and destory runs it first, while the placeholder still exists.
 */
#include "view/meiren/Material_MeirenScene.h"

#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "view/meiren/Panel_Chakan_MeirenScene.h"
#include "view/meiren/Panel_Chuzhen_MeirenScene.h"
#include "view/meiren/Panel_Jinhua_MeirenScene.h"
#include "view/meiren/Panel_Shengji_MeirenScene.h"

namespace view {

std::string Material_MeirenScene::windowMaterialName() const {
    return "SceneMeiren";
}

void Material_MeirenScene::initModule() {
    const auto& art = *m_windowMaterial;
    // The art's child is called btn_xuanxiu1, but the button is renamed, so a lookup by display
    // name must use btn_xuanxiu.
    _btn_xuanxiu1 = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_xuanxiu1"));
    _btn_xuanxiu1->setName("btn_xuanxiu");
    _btn_chakan = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_chakan"));
    _btn_jinhua = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_jinhua"));
    _btn_shengji = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_shengji"));
    _btn_chuzhen = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_chuzhen"));
    _pos_container_tab = ui::Position::wrap(*ui::artChild(art, "pos_container_tab"));
}

void Material_MeirenScene::clearPanels() {
    // The page leaves the display before its parts are destroyed below.
    if (_pos_container_tab) _pos_container_tab->removeChildren();
    const auto drop = [](auto& panel) {
        if (!panel) return;
        // Held: the page may be cleared from inside one of its own handlers.
        const auto held = panel;
        // The field is emptied before clear runs, so a nested clearPanels finds no page and does
        // not clear it twice.
        panel.reset();
        held->clear();
    };
    drop(chakanPanel);
    drop(jinhuaPanel);
    drop(shengjiPanel);
    drop(chuzhenPanel);
}

void Material_MeirenScene::destory() {
    clearPanels();
    // The list holds the addresses of the fields, so reset empties the members and not copies.
    for (auto* button : {&_btn_xuanxiu1, &_btn_chakan, &_btn_jinhua, &_btn_shengji, &_btn_chuzhen}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    if (_pos_container_tab) _pos_container_tab->destory();
    _pos_container_tab.reset();
    // The base comes last, since the buttons and the placeholder were made from children of its
    // material.
    Material_Base::destory();
}

}  // namespace view
