/*
 * Builds the window from its art clip, with two buttons and a horizontal scroller laid over a
 * placeholder. No click handlers or rows are added here; the getters hand out the parts for that.
 */
#include "view/common/YijianRewardWindow.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"

namespace view {

YijianRewardWindow::YijianRewardWindow(ui::WindowParams params) : ui::_WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _btn_queding = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_queding"));
    auto list = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_jiangli"));
    _scroll = ui::ScrollControllerMax::create(list, ui::ScrollControllerMax::HORIZONTAL);
}

YijianRewardWindow::~YijianRewardWindow() = default;

// Own parts go before the base's release. The scroller pointer is also dropped, so scroller()
// returns null afterwards.
void YijianRewardWindow::destory() {
    if (_btn_close) _btn_close->destory();
    if (_btn_queding) _btn_queding->destory();
    if (_scroll) _scroll->destory();
    _scroll.reset();
    ui::_WindowBase::destory();
}

}  // namespace view
