/*
 * Builds a window with one restricted text input and three buttons, and reports whether the player
 * has been at the field and what was entered. The focus listener feeds touched, while code relies
 * on the input field's own state.
 */
#include "view/dongfu/CdKeyWindow.h"

#include "runtime/ClipLibrary.h"
#include "runtime/FocusEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/InputField.h"

namespace view {

CdKeyWindow::CdKeyWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _btn_queding = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_queding"));
    _btn_zhantie = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_zhantie"));
    _fnt_shuru_cdkey = std::make_shared<ui::InputField>(ui::artChild<rt::TextField>(*art, "fnt_shuru_cdkey"));
    _fnt_shuru_cdkey->setRestrict(RESTRICT);
    _fnt_shuru_cdkey->textField()->addEventListener(rt::FocusEvent::FOCUS_IN, this, &CdKeyWindow::onFocusIn);
}

// The flag is not cleared when focus leaves, so one visit to the field is enough for touched.
void CdKeyWindow::onFocusIn(rt::FocusEvent&) {
    focused_ = true;
}

bool CdKeyWindow::touched() const {
    return focused_ || (_fnt_shuru_cdkey && _fnt_shuru_cdkey->isInputed());
}

// Text that the field holds without any input is not handed out as a code. After a mere focus,
// touched is true while this is still empty.
std::string CdKeyWindow::code() const {
    return _fnt_shuru_cdkey && _fnt_shuru_cdkey->isInputed() ? _fnt_shuru_cdkey->text() : std::string();
}

CdKeyWindow::~CdKeyWindow() = default;

void CdKeyWindow::destory() {
    for (auto* button : {&_btn_close, &_btn_queding, &_btn_zhantie}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    // The listener is removed first, while the wrapped text field can still be reached.
    if (_fnt_shuru_cdkey) {
        _fnt_shuru_cdkey->textField()->removeEventListener(rt::FocusEvent::FOCUS_IN, this,
                                                           &CdKeyWindow::onFocusIn);
        _fnt_shuru_cdkey->destory();
    }
    _fnt_shuru_cdkey.reset();
    _WindowBase::destory();
}

}  // namespace view
