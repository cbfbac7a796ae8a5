/*
 * Binds the parts of the user bar's art to text fields, a progress bar, a position and two clips,
 * which are then held as members. destory clears the art, releases the wrappers and drops the
 * pointers before the base's release.
 */
#include "ui/UserBarScene.h"

#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/CommonControlFun.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"

namespace ui {

UserBarScene::UserBarScene() {
    auto art = showArt("UserBar");
    _fnt_prg_exp = FontField::create(artChild<rt::TextField>(*art, "fnt_prg_exp"));
    _fnt_lv = FontField::create(artChild<rt::TextField>(*art, "fnt_lv"));
    _fnt_name = FontField::create(artChild<rt::TextField>(*art, "fnt_name"));
    // The progress manager is given the same text field the scene keeps, so the field has to be
    // created first.
    _prg_exp = std::make_shared<ProgressManager>(artChild<rt::MovieClip>(*art, "prg_exp"), _fnt_prg_exp);
    // The dotted name is a path: pos_vip is looked up inside mc_vip.
    _pos_vip = Position::wrap(*artChild(*art, "mc_vip.pos_vip"));
    _mc_vip = artChild<rt::MovieClip>(*art, "mc_vip");
    _mc_shanshuo = artChild<rt::MovieClip>(*art, "mc_vip.mc_shanshuo");
}

UserBarScene::~UserBarScene() = default;

void UserBarScene::destory() {
    if (_scene) CommonControlFun::clearMaterial(*_scene);
    _scene.reset();
    if (_fnt_prg_exp) _fnt_prg_exp->destory();
    if (_fnt_lv) _fnt_lv->destory();
    if (_fnt_name) _fnt_name->destory();
    if (_prg_exp) _prg_exp->destory();
    if (_pos_vip) _pos_vip->destory();
    _fnt_prg_exp.reset();
    _fnt_lv.reset();
    _fnt_name.reset();
    _prg_exp.reset();
    _pos_vip.reset();
    // The two clips are plain parts of the art, so dropping the pointers is all that is done for
    // them.
    _mc_vip.reset();
    _mc_shanshuo.reset();
    _SceneBase::destory();
}

}  // namespace ui
