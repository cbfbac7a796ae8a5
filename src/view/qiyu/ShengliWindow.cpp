#include "view/qiyu/ShengliWindow.h"

#include "core/Music.h"
#include "models/CopyData.h"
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

ShengliWindow::ShengliWindow(ui::WindowParams params) : ui::_WindowBase(std::move(params)) {
    art_ = rt::ClipLibrary::create(ART_CLASS);
    _scene = art_;
    _uiStatus = ui::BarStatus::make(false, false, false);
    _fnt_exp = ui::FontField::create(ui::artChild<rt::TextField>(*art_, "fnt_exp"));
    _fnt_money = ui::FontField::create(ui::artChild<rt::TextField>(*art_, "fnt_money"));
    _mc_shengli = ui::artChild<rt::MovieClip>(*art_, "mc_shengli");
    _mc_shengli_jiangli = ui::artChild<rt::MovieClip>(*art_, "mc_shengli_jiangli");
    _pos_wupin = ui::Position::wrap(*ui::artChild(*_mc_shengli_jiangli, "pos_wupin"));
    _scr_wupin = ui::ScrollControllerMax::create(_pos_wupin, ui::ScrollControllerMax::HORIZONTAL);
    _btn_share = ui::Button::create(ui::artChild<rt::MovieClip>(*art_, "btn_share"));
}

ShengliWindow::~ShengliWindow() = default;

std::shared_ptr<models::CopyData> ShengliWindow::copyData() const {
    const auto* data = _params.as<std::shared_ptr<models::CopyData>>();
    return data ? *data : nullptr;
}

void ShengliWindow::afterOpen() {
    // With every bar hidden the base plays no sound: the window plays its own.
    core::Music::playFxDownBackMusic(SOUND);
    ui::_WindowBase::afterOpen();
}

void ShengliWindow::afterClose() {
    core::Music::stop(SOUND);
    ui::_WindowBase::afterClose();
}

void ShengliWindow::destory() {
    for (auto* field : {&_fnt_exp, &_fnt_money})
        if (*field) (*field)->destory();
    if (_btn_share) _btn_share->destory();
    if (_scr_wupin) _scr_wupin->destory();
    _scr_wupin.reset();
    if (_pos_wupin) _pos_wupin->destory();
    _pos_wupin.reset();
    ui::_WindowBase::destory();
}

}  // namespace view
