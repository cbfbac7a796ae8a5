#include "view/dongfu/ShengjiWindow.h"

#include "core/QorEvent.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"

namespace view {

ShengjiWindow::ShengjiWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _fnt_level = ui::artChild<rt::TextField>(*art, "fnt_level");
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &ShengjiWindow::onClose);
}

ShengjiWindow::~ShengjiWindow() = default;

void ShengjiWindow::showLevel(int level) {
    if (_fnt_level) _fnt_level->setText("Lv." + std::to_string(level));
}

std::string ShengjiWindow::shownLevel() const {
    return _fnt_level ? _fnt_level->text() : std::string();
}

void ShengjiWindow::onClose(rt::Event&) {
    close();
}

void ShengjiWindow::destory() {
    if (_btn_close) _btn_close->destory();
    _btn_close.reset();
    _fnt_level.reset();
    _WindowBase::destory();
}

}  // namespace view
