/*
 * Wraps the close button and the list placeholder of the art clip and lays a vertical scroller
 * over the placeholder. Rows are not created here; they reach the list through scroller().
 */
#include "view/dongfu/BaoguoWindow.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"

namespace view {

BaoguoWindow::BaoguoWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _pos_scroll_v_baoguo = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_v_baoguo"));
    _scrollController =
        ui::ScrollControllerMax::create(_pos_scroll_v_baoguo, ui::ScrollControllerMax::VERTICAL);
}

BaoguoWindow::~BaoguoWindow() = default;

void BaoguoWindow::destory() {
    if (_btn_close) _btn_close->destory();
    _btn_close.reset();
    // The scroller goes before the placeholder it was created on. Each pointer is emptied after
    // use, so a repeated call skips these parts.
    if (_scrollController) _scrollController->destory();
    _scrollController.reset();
    if (_pos_scroll_v_baoguo) _pos_scroll_v_baoguo->destory();
    _pos_scroll_v_baoguo.reset();
    _WindowBase::destory();
}

}  // namespace view
