/*
 * Builds the battle result windows from library clips and wraps the named children that their
 * accessors hand out. The base constructor runs first and fills art_, from which the victory and
 * defeat constructors then take their own parts. Teardown goes the other way: the derived class
 * gives up its parts, then calls down to the base.
 */
#include "view/common/BattleResultWindows.h"

#include "core/Music.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"

namespace view {

// The sound name is kept as a bare pointer, so it must outlive the window; both derived classes
// pass a static constant.
BattleResultWindow::BattleResultWindow(ui::WindowParams params, const char* artClass, const char* sound)
    : ui::_WindowBase(std::move(params)), sound_(sound) {
    art_ = rt::ClipLibrary::create(artClass);
    _scene = art_;
    _uiStatus = ui::BarStatus::make(false, false, false);
    _fnt_exp = ui::FontField::create(ui::artChild<rt::TextField>(*art_, "fnt_exp"));
    _fnt_money = ui::FontField::create(ui::artChild<rt::TextField>(*art_, "fnt_money"));
}

BattleResultWindow::~BattleResultWindow() = default;

void BattleResultWindow::afterOpen() {
    // With every bar hidden the base plays no sound: the window plays its own.
    core::Music::playFxDownBackMusic(sound_);
    ui::_WindowBase::afterOpen();
}

void BattleResultWindow::afterClose() {
    // Uses the same name that afterOpen played, so the sound is not left running once the window
    // has closed.
    core::Music::stop(sound_);
    ui::_WindowBase::afterClose();
}

void BattleResultWindow::destory() {
    for (auto* field : {&_fnt_exp, &_fnt_money})
        if (*field) (*field)->destory();
    ui::_WindowBase::destory();
}

VictoryWindowBase::VictoryWindowBase(ui::WindowParams params)
    : BattleResultWindow(std::move(params), ART_CLASS, SOUND) {
    _mc_shengli = ui::artChild<rt::MovieClip>(*art_, "mc_shengli");
    _mc_shengli_jiangli = ui::artChild<rt::MovieClip>(*art_, "mc_shengli_jiangli");
    // The place lies inside the reward strip, not directly in the window's art, so the strip must
    // be looked up first.
    _pos_wupin = ui::Position::wrap(*ui::artChild(*_mc_shengli_jiangli, "pos_wupin"));
    _scr_wupin = ui::ScrollControllerMax::create(_pos_wupin, ui::ScrollControllerMax::HORIZONTAL);
    _btn_share = ui::Button::create(ui::artChild<rt::MovieClip>(*art_, "btn_share"));
}

VictoryWindowBase::~VictoryWindowBase() = default;

void VictoryWindowBase::destory() {
    if (_btn_share) _btn_share->destory();
    // The scroller was created on _pos_wupin, so it is released before that place is.
    if (_scr_wupin) _scr_wupin->destory();
    _scr_wupin.reset();
    if (_pos_wupin) _pos_wupin->destory();
    _pos_wupin.reset();
    BattleResultWindow::destory();
}

DefeatWindowBase::DefeatWindowBase(ui::WindowParams params)
    : BattleResultWindow(std::move(params), ART_CLASS, SOUND) {
    _mc_shibai = ui::artChild<rt::MovieClip>(*art_, "mc_shibai");
    _mc_shibaitishi = ui::artChild<rt::MovieClip>(*art_, "mc_shibaitishi");
    // This button is a child of the hint clip, so _mc_shibaitishi has to be set by now.
    _btn_bianqiang = ui::Button::create(ui::artChild<rt::MovieClip>(*_mc_shibaitishi, "btn_bianqiang"));
}

DefeatWindowBase::~DefeatWindowBase() = default;

void DefeatWindowBase::destory() {
    if (_btn_bianqiang) _btn_bianqiang->destory();
    BattleResultWindow::destory();
}

}  // namespace view
