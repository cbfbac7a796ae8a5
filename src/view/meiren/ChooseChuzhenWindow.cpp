/*
 * Builds the window's art, with its close button and vertical scroll list, and takes it down
 * again. The slot and the callback record stay in the window params under POS_ID and CALL_BACK, so
 * readers fetch them from there and not from members.
 */
#include "view/meiren/ChooseChuzhenWindow.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"

namespace view {

void ChooseChuzhenWindow::openFor(ChuzhenChoiceParams params) {
    ui::WindowManager::getWindowByClass<ChooseChuzhenWindow>(
        ui::WindowParams({{POS_ID, params.posId}, {CALL_BACK, std::move(params.callBack)}}))
        ->open();
}

ChooseChuzhenWindow::ChooseChuzhenWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _pos_scroll = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_v_choseitem"));
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll, ui::ScrollController::VERTICAL);
    _pos_scroll->addChild(_scroll);
}

ChooseChuzhenWindow::~ChooseChuzhenWindow() = default;

void ChooseChuzhenWindow::destory() {
    // The scroller sits inside the position, so it goes first. The null checks let these steps
    // pass when the parts are already gone.
    if (_btn_close) _btn_close->destory();
    _btn_close.reset();
    if (_scroll) _scroll->destory();
    _scroll.reset();
    if (_pos_scroll) _pos_scroll->destory();
    _pos_scroll.reset();
    _WindowBase::destory();
}

}  // namespace view
