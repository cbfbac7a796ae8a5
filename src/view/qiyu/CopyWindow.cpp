/*
 * Binds the stage window's art to its controls on construction and releases them in destory. It
 * adds no listeners and fills in no stage values: MDI_Copy does both through the public fields,
 * and reads the stage from copyData.
 */
#include "view/qiyu/CopyWindow.h"

#include "models/CopyData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/ButtonMax.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollControllerMax.h"

namespace view {

namespace {

std::shared_ptr<ui::FontField> field(const rt::DisplayObjectContainer& art, const std::string& name) {
    return ui::FontField::create(ui::artChild<rt::TextField>(art, name));
}

}  // namespace

CopyWindow::CopyWindow(ui::WindowParams params) : ui::_WindowBase(std::move(params)) {
    art_ = rt::ClipLibrary::create(ART_CLASS);
    _scene = art_;
    const auto& art = *art_;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_close"));
    _btn_tiaozhan = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_tiaozhan"));
    _btn_tiaozhan->setName(FIGHT_BUTTON);
    _btn_saodang = ui::ButtonMax::create(ui::artChild<rt::MovieClip>(art, "btn_saodang"));
    _btn_cailiao = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_cailiao"));
    _fnt_cishu = field(art, "fnt_cishu");
    // The counter writes into _fnt_cishu, so that field has to exist first. MDI_Copy supplies the
    // limit and the count.
    _prg_count = std::make_shared<ui::ProgressManager>(nullptr, _fnt_cishu, ui::ProgressManager::LIMIT);
    _fnt_desc = field(art, "fnt_desc");
    _fnt_exp = field(art, "fnt_exp");
    _fnt_fuben_num = field(art, "fnt_fuben_num");
    _fnt_money = field(art, "fnt_money");
    _fnt_name = field(art, "fnt_name");
    _fnt_tili = field(art, "fnt_tili");
    _mc_lengque = ui::artChild<rt::MovieClip>(art, "mc_lengque");
    // This text sits inside mc_lengque, so hiding that clip hides the text with it.
    _fnt_lengque = field(*_mc_lengque, "fnt_lengque");
    _mc_star = ui::artChild<rt::MovieClip>(art, "mc_star");
    // Held still, or the clip would run through its frames before MDI_Copy picks one.
    _mc_star->stop();
    _pos_wupin = ui::Position::wrap(*ui::artChild(art, "pos_wupin"));
    // The list still lacks a row class and rows; MDI_Copy sets both.
    _scr_wupin = ui::ScrollControllerMax::create(_pos_wupin, ui::ScrollControllerMax::HORIZONTAL);
}

CopyWindow::~CopyWindow() = default;

// Null stands both for a parameter of another kind and for an empty pointer, so callers need one
// check.
std::shared_ptr<models::CopyData> CopyWindow::copyData() const {
    const auto* data = _params.as<std::shared_ptr<models::CopyData>>();
    return data ? *data : nullptr;
}

void CopyWindow::destory() {
    for (auto* button : {&_btn_close, &_btn_tiaozhan, &_btn_cailiao})
        if (*button) (*button)->destory();
    if (_btn_saodang) _btn_saodang->destory();
    if (_prg_count) _prg_count->destory();
    for (auto* text : {&_fnt_cishu, &_fnt_desc, &_fnt_exp, &_fnt_fuben_num, &_fnt_money, &_fnt_name,
                       &_fnt_tili, &_fnt_lengque})
        if (*text) (*text)->destory();
    // The list is released before the position it was created on.
    if (_scr_wupin) _scr_wupin->destory();
    if (_pos_wupin) _pos_wupin->destory();
    _scr_wupin.reset();
    _pos_wupin.reset();
    _prg_count.reset();
    ui::_WindowBase::destory();
}

}  // namespace view
