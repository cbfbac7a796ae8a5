/*
 * Binds the line-up window's buttons, texts and slot places to the named children of its art. Both
 * buttons lead to the same handler, which closes the window and touches no slot. Slots are reached
 * by number through slotPlace, and destory lets go of everything bound here before the base class
 * does its part.
 */
#include "view/meiren/BuzhenWindow.h"

#include <string>

#include "core/QorEvent.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"

namespace view {

BuzhenWindow::BuzhenWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _btn_queding = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_queding"));
    _btn_queding->setName("btn_queding");
    _fnt_chuzhen = ui::artChild<rt::TextField>(*art, "fnt_chuzhen");
    _fnt_gongji = ui::artChild<rt::TextField>(*art, "fnt_gongji");
    _fnt_fangyu = ui::artChild<rt::TextField>(*art, "fnt_fangyu");
    _fnt_xueliang = ui::artChild<rt::TextField>(*art, "fnt_xueliang");
    _fnt_sudu = ui::artChild<rt::TextField>(*art, "fnt_sudu");
    // The art's names count from 1 and the array from 0: pos_1 goes to index 0, pos_15 to index
    // 14.
    for (int i = 0; i < SlotCount; ++i)
        places_[static_cast<std::size_t>(i)] =
            ui::Position::wrap(*ui::artChild(*art, "pos_" + std::to_string(i + 1)));
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &BuzhenWindow::onClose);
    _btn_queding->addEventListener(core::QorEvent::BUTTON_CLICK, this, &BuzhenWindow::onClose);
}

BuzhenWindow::~BuzhenWindow() = default;

const std::shared_ptr<ui::Position>& BuzhenWindow::slotPlace(int posId) const {
    // The method returns a reference, so numbers such as 0 or 16 need a lasting empty pointer to
    // refer to.
    static const std::shared_ptr<ui::Position> none;
    if (posId < 1 || posId > SlotCount) return none;
    return places_[static_cast<std::size_t>(posId - 1)];
}

void BuzhenWindow::onClose(rt::Event&) {
    close();
}

void BuzhenWindow::destory() {
    for (auto* button : {&_btn_close, &_btn_queding}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    // The array keeps its length with null entries, so slotPlace then returns null for valid slots
    // too.
    for (auto& place : places_) {
        if (place) place->destory();
        place.reset();
    }
    _fnt_chuzhen.reset();
    _fnt_gongji.reset();
    _fnt_fangyu.reset();
    _fnt_xueliang.reset();
    _fnt_sudu.reset();
    _WindowBase::destory();
}

}  // namespace view
