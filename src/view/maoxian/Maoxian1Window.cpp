/*
 * Builds the chapter window from its art clip and takes it apart again. The constructor wraps the
 * named children in widgets and lays the horizontal list over the guanka position; the widgets are
 * public members, so the mediator can listen to them and fill them. destory() releases them before
 * the base class does its own part.
 */
#include "view/maoxian/Maoxian1Window.h"

#include <utility>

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

Maoxian1Window::Maoxian1Window(ui::WindowParams params) : ui::_WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(false, true, false);
    art_ = rt::ClipLibrary::create(ART_CLASS);
    _scene = art_;
    const auto& art = *art_;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_close"));
    _btn_kaishi = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_kaishi"));
    _fnt_desc = ui::FontField::create(ui::artChild<rt::TextField>(art, "fnt_desc"));
    _pos_guanka = ui::Position::wrap(*ui::artChild(art, "pos_guanka"));
    _daguanScroll = ui::ScrollControllerMax::create(_pos_guanka, ui::ScrollControllerMax::HORIZONTAL);
}

Maoxian1Window::~Maoxian1Window() = default;

void Maoxian1Window::destory() {
    for (auto* button : {&_btn_close, &_btn_kaishi}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    if (_fnt_desc) _fnt_desc->destory();
    _fnt_desc.reset();
    // The list was created on _pos_guanka, so it goes first and the position after it. Each
    // pointer is tested and reset, so a second call passes over them.
    if (_daguanScroll) _daguanScroll->destory();
    _daguanScroll.reset();
    if (_pos_guanka) _pos_guanka->destory();
    _pos_guanka.reset();
    ui::_WindowBase::destory();
}

}  // namespace view
