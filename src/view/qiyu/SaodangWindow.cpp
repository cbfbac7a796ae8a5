/*
 * Builds the sweep window with its close button and battle list, and gives out the stage it was
 * opened with. The list is built on a wrapped position, which sets the order in the constructor
 * and, reversed, in destory.
 */
#include "view/qiyu/SaodangWindow.h"

#include "models/CopyData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"

namespace view {

SaodangWindow::SaodangWindow(ui::WindowParams params) : ui::_WindowBase(std::move(params)) {
    art_ = rt::ClipLibrary::create(ART_CLASS);
    _scene = art_;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art_, "btn_close"));
    _pos_scroll_saodang = ui::Position::wrap(*ui::artChild(*art_, "pos_scroll_saodang"));
    _scr_saodang = ui::ScrollControllerMax::create(_pos_scroll_saodang);
}

SaodangWindow::~SaodangWindow() = default;

std::shared_ptr<models::CopyData> SaodangWindow::copyData() const {
    // Null when the parameters hold no stage pointer or hold a null one.
    const auto* data = _params.as<std::shared_ptr<models::CopyData>>();
    return data ? *data : nullptr;
}

void SaodangWindow::destory() {
    if (_btn_close) _btn_close->destory();
    // The list is taken down while the position it was built on still stands. The resets below
    // then release both, so a further call skips them.
    if (_scr_saodang) _scr_saodang->destory();
    if (_pos_scroll_saodang) _pos_scroll_saodang->destory();
    _scr_saodang.reset();
    _pos_scroll_saodang.reset();
    ui::_WindowBase::destory();
}

}  // namespace view
