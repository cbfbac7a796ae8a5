/*
 * Finds the scene's children by name in the loaded art and wraps them as positions, scroll lists
 * and clips. initModule builds each list on its position, and destory undoes this in the opposite
 * order: lists, positions, then the base. Between the two calls the members are shared with
 * whoever holds the material.
 */
#include "view/qiyu/Material_QiyuScene.h"

#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ScrollControllerMax.h"

namespace view {

std::string Material_QiyuScene::windowMaterialName() const {
    return "SceneQiyu";
}

void Material_QiyuScene::initModule() {
    auto& art = *m_windowMaterial;
    // The position has to be wrapped first, because the list on the next line is built on it.
    _pos_zhangjie = ui::Position::wrap(*ui::artChild(art, "pos_zhangjie"));
    _mapScrollController =
        ui::ScrollControllerMax::create(_pos_zhangjie, ui::ScrollControllerMax::HORIZONTAL);
    _pos_fuben = ui::Position::wrap(*ui::artChild(art, "pos_fuben"));
    _guanQiaScrollController = std::make_shared<ui::ScrollController>(*_pos_fuben);
    // A plain ScrollController is hung into its position by hand. The chapter list above gets its
    // position through create and has no such step here.
    _pos_fuben->addChild(_guanQiaScrollController);
    _pos_scroll_v_icon = ui::Position::wrap(*ui::artChild(art, "pos_scroll_v_icon"));
    _boxScrollController = std::make_shared<ui::ScrollController>(*_pos_scroll_v_icon);
    _pos_scroll_v_icon->addChild(_boxScrollController);
    _mc_maoxian = ui::artChild<rt::MovieClip>(art, "mc_maoxian");
    _mc_monvta = ui::artChild<rt::MovieClip>(art, "mc_monvta");
    // The tower door's children are no tap targets: the door itself is.
    _mc_monvta->setMouseChildren(false);
    _mc_xiyufushang = ui::artChild<rt::MovieClip>(art, "mc_xiyufushang");
    _mc_maoxian->setMouseChildren(false);
    _mc_xiyufushang->setMouseChildren(false);
}

void Material_QiyuScene::destory() {
    // The lists go before the positions they were built on. The null tests let this run on a
    // material that was never fully built, and again after the resets below.
    if (_mapScrollController) _mapScrollController->destory();
    if (_guanQiaScrollController) _guanQiaScrollController->destory();
    if (_boxScrollController) _boxScrollController->destory();
    for (auto* position : {&_pos_zhangjie, &_pos_fuben, &_pos_scroll_v_icon})
        if (*position) (*position)->destory();
    _mapScrollController.reset();
    _guanQiaScrollController.reset();
    _boxScrollController.reset();
    _pos_zhangjie.reset();
    _pos_fuben.reset();
    _pos_scroll_v_icon.reset();
    _mc_maoxian.reset();
    _mc_monvta.reset();
    _mc_xiyufushang.reset();
    // The base comes last, once the wrappers and clips taken from its art have been let go.
    ui::Material_Base::destory();
}

}  // namespace view
