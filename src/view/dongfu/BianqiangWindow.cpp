/*
 * Builds the advice window from its art: a close button and a vertical scroller set into a named
 * position. It adds no click handling of its own; callers reach the button and the scroller
 * through the accessors.
 */
#include "view/dongfu/BianqiangWindow.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"

namespace view {

BianqiangWindow::BianqiangWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _pos_scroll_bianqiang = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_bianqiang"));
    _scrollController =
        std::make_shared<ui::ScrollController>(*_pos_scroll_bianqiang, ui::ScrollController::VERTICAL);
    _pos_scroll_bianqiang->addChild(_scrollController);
}

BianqiangWindow::~BianqiangWindow() = default;

// The scroller is destroyed before the position it was built on. The null checks let a repeated
// call pass over parts already gone.
void BianqiangWindow::destory() {
    if (_btn_close) _btn_close->destory();
    _btn_close.reset();
    if (_scrollController) _scrollController->destory();
    _scrollController.reset();
    if (_pos_scroll_bianqiang) _pos_scroll_bianqiang->destory();
    _pos_scroll_bianqiang.reset();
    _WindowBase::destory();
}

}  // namespace view
