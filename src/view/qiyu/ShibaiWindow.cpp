#include "view/qiyu/ShibaiWindow.h"

#include "core/Music.h"
#include "models/CopyData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"

namespace view {

ShibaiWindow::ShibaiWindow(ui::WindowParams params) : ui::_WindowBase(std::move(params)) {
    art_ = rt::ClipLibrary::create(ART_CLASS);
    _scene = art_;
    _uiStatus = ui::BarStatus::make(false, false, false);
    _fnt_exp = ui::FontField::create(ui::artChild<rt::TextField>(*art_, "fnt_exp"));
    _fnt_money = ui::FontField::create(ui::artChild<rt::TextField>(*art_, "fnt_money"));
    _mc_shibai = ui::artChild<rt::MovieClip>(*art_, "mc_shibai");
    _mc_shibaitishi = ui::artChild<rt::MovieClip>(*art_, "mc_shibaitishi");
    _btn_bianqiang = ui::Button::create(ui::artChild<rt::MovieClip>(*_mc_shibaitishi, "btn_bianqiang"));
    _btn_bianqiang->setName(BianqiangName);
}

ShibaiWindow::~ShibaiWindow() = default;

std::shared_ptr<models::CopyData> ShibaiWindow::copyData() const {
    const auto* data = _params.as<std::shared_ptr<models::CopyData>>();
    return data ? *data : nullptr;
}

void ShibaiWindow::afterOpen() {
    // With every bar hidden the base plays no sound: the window plays its own.
    core::Music::playFxDownBackMusic(SOUND);
    ui::_WindowBase::afterOpen();
}

void ShibaiWindow::afterClose() {
    core::Music::stop(SOUND);
    ui::_WindowBase::afterClose();
}

void ShibaiWindow::destory() {
    for (auto* field : {&_fnt_exp, &_fnt_money})
        if (*field) (*field)->destory();
    if (_btn_bianqiang) _btn_bianqiang->destory();
    ui::_WindowBase::destory();
}

}  // namespace view
