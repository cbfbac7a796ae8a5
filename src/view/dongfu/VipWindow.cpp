/*
 * Wraps the close button of the art and routes its click to the window's own close; destory drops
 * that button before the base releases the rest.
 */
#include "view/dongfu/VipWindow.h"

#include "core/QorEvent.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"

namespace view {

VipWindow::VipWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &VipWindow::onClose);
}

VipWindow::~VipWindow() = default;

void VipWindow::onClose(rt::Event&) {
    close();
}

void VipWindow::destory() {
    if (_btn_close) _btn_close->destory();
    // Leaves nothing here for a second call to destroy.
    _btn_close.reset();
    _WindowBase::destory();
}

}  // namespace view
