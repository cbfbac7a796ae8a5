/*
 * Builds the popup from its library clip and wires its three buttons to two handlers. One button
 * closes the popup and goes on to the recharge window; the other two only close it. The
 * constructor creates the buttons before it attaches the listeners, and destory releases them
 * ahead of the base.
 */
#include "view/common/ChongzhiTishiWindow.h"

#include <utility>

#include "core/QorEvent.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "view/common/Util.h"

namespace view {

ChongzhiTishiWindow::ChongzhiTishiWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_chongzhi = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_chongzhi"));
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _btn_quxiao = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_quxiao"));
    _btn_chongzhi->addEventListener(core::QorEvent::BUTTON_CLICK, this, &ChongzhiTishiWindow::onChongzhi);
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &ChongzhiTishiWindow::onClose);
    _btn_quxiao->addEventListener(core::QorEvent::BUTTON_CLICK, this, &ChongzhiTishiWindow::onClose);
}

ChongzhiTishiWindow::~ChongzhiTishiWindow() = default;

void ChongzhiTishiWindow::onChongzhi(rt::Event&) {
    close();
    Util::openChongzhiWinodow();
}

void ChongzhiTishiWindow::onClose(rt::Event&) {
    close();
}

void ChongzhiTishiWindow::destory() {
    for (auto* button : {&_btn_chongzhi, &_btn_close, &_btn_quxiao}) {
        // The null check together with the reset below lets a repeated call pass over buttons that
        // are already released.
        if (*button) (*button)->destory();
        button->reset();
    }
    _WindowBase::destory();
}

}  // namespace view
