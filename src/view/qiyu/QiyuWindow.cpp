/*
 * Builds the chapter chest window from its art clip. The constructor looks up each child by name,
 * wraps it and leaves it in a public member for the mediator; the chest stays in the window's
 * parameters and is read through boxData. Part of the children lie in the nested buy panel, so the
 * lookups follow the nesting of the art. destory releases the wrappers first and the base last.
 */
#include "view/qiyu/QiyuWindow.h"

#include <string>

#include "models/CopyBoxModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"

namespace view {

QiyuWindow::QiyuWindow(ui::WindowParams params) : ui::_WindowBase(std::move(params)) {
    art_ = rt::ClipLibrary::create(ART_CLASS);
    _scene = art_;
    _uiStatus = ui::BarStatus::make(false, false, false);
    auto text = [](rt::DisplayObjectContainer& in, const std::string& name) {
        return ui::FontField::create(ui::artChild<rt::TextField>(in, name));
    };
    _pos_qiyu_image = ui::Position::wrap(*ui::artChild(*art_, "pos_qiyu_image"));
    _fnt_image_name = text(*art_, "fnt_image_name");
    _fnt_language = text(*art_, "fnt_language");
    // The art counts from 1 and the array from 0: i = 0 looks up "pos_jiangli1", which
    // rewardPlace(1) returns. Through at(), rewardPlace(0) and rewardPlace(4) throw
    // std::out_of_range.
    for (int i = 0; i < RewardPlaces; ++i)
        _pos_jiangli[i] = ui::Position::wrap(*ui::artChild(*art_, "pos_jiangli" + std::to_string(i + 1)));
    _btn_lingqu = ui::Button::create(ui::artChild<rt::MovieClip>(*art_, "btn_lingqu"));
    _mc_qiyu = ui::artChild<rt::MovieClip>(*art_, "mc_qiyu");
    // Price, currency place, buy and cancel are children of the panel and not of art_, so _mc_qiyu
    // has to be fetched before them.
    _fnt_cost = text(*_mc_qiyu, "fnt_cost");
    _pos_price_type = ui::Position::wrap(*ui::artChild(*_mc_qiyu, "pos_price_type"));
    _btn_goumai = ui::Button::create(ui::artChild<rt::MovieClip>(*_mc_qiyu, "btn_goumai"));
    _btn_quxiao = ui::Button::create(ui::artChild<rt::MovieClip>(*_mc_qiyu, "btn_quxiao"));
    _fnt_cash = text(*art_, "fnt_cash");
    _fnt_money = text(*art_, "fnt_money");
    _fnt_chika_num = text(*art_, "fnt_chika_num");
    // Gets no bar, just the text field, which therefore must exist by now.
    _prg_chika = std::make_shared<ui::ProgressManager>(nullptr, _fnt_chika_num);
    _mc_guochang = ui::artChild<rt::MovieClip>(*art_, "mc_guochang");
    // The transition lies over the window without taking its taps.
    _mc_guochang->setMouseEnabled(false);
    // Both switches are needed: the first covers the clip itself, this one what is nested in it,
    // which could otherwise still catch taps.
    _mc_guochang->setMouseChildren(false);
}

QiyuWindow::~QiyuWindow() = default;

std::shared_ptr<models::CopyBoxData> QiyuWindow::boxData() const {
    // A missing parameter and a held null pointer look the same to the caller: both give null.
    const auto* data = _params.as<std::shared_ptr<models::CopyBoxData>>();
    return data ? *data : nullptr;
}

void QiyuWindow::destory() {
    for (auto* field :
         {&_fnt_image_name, &_fnt_language, &_fnt_cost, &_fnt_cash, &_fnt_money, &_fnt_chika_num})
        if (*field) (*field)->destory();
    if (_prg_chika) _prg_chika->destory();
    for (auto* button : {&_btn_lingqu, &_btn_goumai, &_btn_quxiao})
        if (*button) (*button)->destory();
    // The reward places are walked by reference in their array, while the single members around
    // them are gathered by address; unset ones are skipped in both.
    for (auto& place : _pos_jiangli)
        if (place) place->destory();
    for (auto* place : {&_pos_qiyu_image, &_pos_price_type})
        if (*place) (*place)->destory();
    ui::_WindowBase::destory();
}

}  // namespace view
