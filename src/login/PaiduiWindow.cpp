/*
 * Builds the queue window from its art clip and wraps the named children as widgets, whose texts
 * and clicks are handled by the owner. After destory the accessors return null.
 */
#include "login/PaiduiWindow.h"

#include "runtime/ClipLibrary.h"
#include "runtime/Graphics.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"

namespace login {

PaiduiWindow::PaiduiWindow() {
    auto backdrop = std::make_shared<rt::Sprite>();
    backdrop->graphics().beginFill(0x000000, 0.5);
    backdrop->graphics().drawRect(0, 0, 640, 960);
    backdrop->graphics().endFill();
    // Added before the art so that it lies beneath it and does not cover the texts and the button.
    addChild(backdrop);
    _mc = addChild(rt::ClipLibrary::create(ART_CLASS));
    _fnt_server_full = ui::FontField::create(ui::artChild<rt::TextField>(*_mc, "fnt_server_full"));
    _fnt_paidui = ui::FontField::create(ui::artChild<rt::TextField>(*_mc, "fnt_paidui"));
    _fnt_time = ui::FontField::create(ui::artChild<rt::TextField>(*_mc, "fnt_time"));
    _btn_choose_server = ui::Button::create(ui::artChild<rt::MovieClip>(*_mc, "btn_choose_server"));
}

PaiduiWindow::~PaiduiWindow() = default;

void PaiduiWindow::destory() {
    removeChildren();
    // The null checks let destory run a second time, when the pointers are already reset.
    for (const auto& field : {_fnt_server_full, _fnt_paidui, _fnt_time})
        if (field) field->destory();
    if (_btn_choose_server) _btn_choose_server->destory();
    _fnt_server_full.reset();
    _fnt_paidui.reset();
    _fnt_time.reset();
    _btn_choose_server.reset();
    _mc.reset();
}

}  // namespace login
