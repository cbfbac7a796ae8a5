/*
 * Binds the children of the detail window's art to public members and remembers the piece's id. It
 * fills no text and attaches no listeners, which leaves both to the code that drives the window
 * through those members.
 */
#include "view/meiren/GenghuanWindow.h"

#include <utility>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/Position.h"

namespace view {

namespace {

using ui::art::namedButton;

}  // namespace

GenghuanWindow::GenghuanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    if (const auto* id = _params.as<std::int32_t>()) eid_ = *id;
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    // Children are found by their names in the art, so a renamed child needs the same change here.
    _pos_zhuangbei = ui::Position::wrap(*ui::artChild(*art, "pos_zhuangbei"));
    _fnt_name = ui::artChild<rt::TextField>(*art, "fnt_name");
    _fnt_desc = ui::artChild<rt::TextField>(*art, "fnt_desc");
    _fnt_lv_desc = ui::artChild<rt::TextField>(*art, "fnt_lv_desc");
    _fnt_shuxing = ui::artChild<rt::TextField>(*art, "fnt_shuxing");
    _fnt_num = ui::artChild<rt::TextField>(*art, "fnt_num");
    _btn_genghuan = namedButton(*art, "btn_genghuan");
    _btn_qianghua = namedButton(*art, "btn_qianghua");
    _btn_xilian = namedButton(*art, "btn_xilian");
    _btn_close = namedButton(*art, "btn_close");
}

GenghuanWindow::~GenghuanWindow() = default;

void GenghuanWindow::destory() {
    // Each button is destroyed before its pointer is dropped, since reset() alone would give up
    // just this window's reference.
    for (auto* button : {&_btn_genghuan, &_btn_qianghua, &_btn_xilian, &_btn_close}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    if (_pos_zhuangbei) _pos_zhuangbei->destory();
    _pos_zhuangbei.reset();
    // The text fields are references into the art, so they are simply let go.
    for (auto* field : {&_fnt_name, &_fnt_desc, &_fnt_lv_desc, &_fnt_shuxing, &_fnt_num}) field->reset();
    _WindowBase::destory();
}

}  // namespace view
