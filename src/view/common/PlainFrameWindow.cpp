/*
 * Builds a window from the frame art, writes the caller's title into it and closes the window when
 * its button is clicked. The title is shown as given, with no language lookup, so callers pass
 * finished text.
 */
#include "view/common/PlainFrameWindow.h"

#include <utility>

#include "core/QorEvent.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"

namespace view {

PlainFrameWindow::PlainFrameWindow(ui::WindowParams params, const std::string& title)
    : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _fnt_title = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_title"));
    _fnt_title->setText(title);
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &PlainFrameWindow::onClose);
}

PlainFrameWindow::~PlainFrameWindow() = default;

// Once destory has released the field this gives the empty text, so it may still be asked on a
// closed window.
std::string PlainFrameWindow::title() const {
    return _fnt_title ? _fnt_title->text() : std::string{};
}

void PlainFrameWindow::onClose(rt::Event&) {
    close();
}

void PlainFrameWindow::destory() {
    // Each widget is tested and then reset, so a repeated call passes over both and goes straight
    // to the base.
    if (_btn_close) _btn_close->destory();
    _btn_close.reset();
    if (_fnt_title) _fnt_title->destory();
    _fnt_title.reset();
    _WindowBase::destory();
}

}  // namespace view
