/*
 * Looks up the arena scene's widgets by name in the loaded art and releases them again. The
 * scene's own data is not filled in here; the members are public for other code to use between
 * initModule and destory.
 */
#include "view/leitai/Material_LeitaiScene.h"

#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"

namespace view {

namespace {

using ui::art::field;
using ui::art::release;

// Named after its child, so that a player's road finds it.
using ui::art::namedButton;

}  // namespace

std::string Material_LeitaiScene::windowMaterialName() const {
    return "SceneLeitai";
}

// m_windowMaterial must be set before this runs, since each lookup reads from it. The names have
// to match the children in the art.
void Material_LeitaiScene::initModule() {
    const auto& art = *m_windowMaterial;
    _fnt_paiming = field(art, "fnt_paiming");
    _fnt_tiaozhancishu = field(art, "fnt_tiaozhancishu");
    _fnt_tiaozhanlengque = field(art, "fnt_tiaozhanlengque");
    _fnt_tiaozhantime = field(art, "fnt_tiaozhantime");
    _fnt_time = field(art, "fnt_time");
    _pos_scroll_v_leitai = ui::art::position(art, "pos_scroll_v_leitai");
    _btn_lingqu = namedButton(art, "btn_lingqu");
    _btn_chakan = namedButton(art, "btn_chakan");
    _btn_paihangbang = namedButton(art, "btn_paihangbang");
    _btn_shengwang = namedButton(art, "btn_shengwang");
    _btn_lingqu->setVisible(false);
}

void Material_LeitaiScene::destory() {
    release(_fnt_paiming);
    release(_fnt_tiaozhancishu);
    release(_fnt_tiaozhanlengque);
    release(_fnt_tiaozhantime);
    release(_fnt_time);
    release(_pos_scroll_v_leitai);
    release(_btn_lingqu);
    release(_btn_chakan);
    release(_btn_paihangbang);
    release(_btn_shengwang);
    // The base goes last, after the widgets taken from its art are released.
    Material_Base::destory();
}

}  // namespace view
