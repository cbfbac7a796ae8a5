/*
 * Ties the texts and the stamina clip of the bar's art to widgets when the scene is built, and
 * takes them down in destory before the base releases its part.
 */
#include "ui/StatusBarScene.h"

#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/FontField.h"
#include "ui/ProgressManager.h"

namespace ui {

StatusBarScene::StatusBarScene() {
    auto art = showArt("StatusBar");
    _fnt_cash = FontField::create(artChild<rt::TextField>(*art, "fnt_cash"));
    _fnt_money = FontField::create(artChild<rt::TextField>(*art, "fnt_money"));
    _fnt_prg_tili = FontField::create(artChild<rt::TextField>(*art, "fnt_prg_tili"));
    // The text widget has to exist by now, since the manager is handed the same object that
    // _fnt_prg_tili holds.
    _prg_tili = std::make_shared<ProgressManager>(artChild<rt::MovieClip>(*art, "prg_tili"), _fnt_prg_tili);
    _fnt_flag = FontField::create(artChild<rt::TextField>(*art, "fnt_zhanqi"));
    _prg_flag = std::make_shared<ProgressManager>(nullptr, _fnt_flag);
}

StatusBarScene::~StatusBarScene() = default;

// Each pointer is tested before use and emptied afterwards, so a second call passes over the
// widgets and goes straight to the base.
void StatusBarScene::destory() {
    if (_fnt_cash) _fnt_cash->destory();
    if (_fnt_money) _fnt_money->destory();
    if (_fnt_prg_tili) _fnt_prg_tili->destory();
    if (_prg_tili) _prg_tili->destory();
    if (_fnt_flag) _fnt_flag->destory();
    if (_prg_flag) _prg_flag->destory();
    _fnt_cash.reset();
    _fnt_money.reset();
    _fnt_prg_tili.reset();
    _prg_tili.reset();
    _fnt_flag.reset();
    _prg_flag.reset();
    _SceneBase::destory();
}

}  // namespace ui
