/*
 * Builds the window from its art: the close clip becomes a Button, and the placeholder clip gives
 * the scroller its position. Teardown ends both before the base window.
 */
#include "ui/CommonChooseKapaiWindow.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"

namespace ui {

CommonChooseKapaiWindow::CommonChooseKapaiWindow(WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = Button::create(artChild<rt::MovieClip>(*art, "btn_close"));
    _scroll = ScrollControllerMax::create(Position::wrap(*artChild(*art, "pos_scroll_v_choseitem")));
}

CommonChooseKapaiWindow::~CommonChooseKapaiWindow() = default;

void CommonChooseKapaiWindow::destory() {
    if (_btn_close) _btn_close->destory();
    if (_scroll) _scroll->destory();
    // From here scroller() returns null, and a repeated destory skips the scroller.
    _scroll.reset();
    _WindowBase::destory();
}

}  // namespace ui
