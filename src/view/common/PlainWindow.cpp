/*
 * Builds a window from the plain art, looks its title up in the language table and closes the
 * window when its button is clicked. The constructor sets up both widgets, and destory releases
 * them before the base.
 */
#include "view/common/PlainWindow.h"

#include "core/QorEvent.h"
#include "global/Util.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"

namespace view {

PlainWindow::PlainWindow(ui::WindowParams params, const std::string& title) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _fnt_title = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_title"));
    // The parameter is a language key, not finished text; title() later returns the text that was
    // looked up.
    _fnt_title->setText(global::Util::getLanguage(title));
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &PlainWindow::onClose);
}

PlainWindow::~PlainWindow() = default;

std::string PlainWindow::title() const {
    return _fnt_title ? _fnt_title->text() : std::string();
}

void PlainWindow::onClose(rt::Event&) {
    close();
}

void PlainWindow::destory() {
    // The widgets go before the base's release, and the resets let a second call skip them.
    if (_btn_close) _btn_close->destory();
    _btn_close.reset();
    if (_fnt_title) _fnt_title->destory();
    _fnt_title.reset();
    _WindowBase::destory();
}

}  // namespace view
