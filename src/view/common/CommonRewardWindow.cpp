/*
 * Builds the window's art clip once in the constructor and wraps its named children as buttons,
 * fixed places and a horizontal scroller, which the accessors hand out for others to fill. destory
 * releases those wrappers before the base class does its own teardown.
 */
#include "view/common/CommonRewardWindow.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"

namespace view {

CommonRewardWindow::CommonRewardWindow(ui::WindowParams params) : ui::_WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _btn_queding = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_queding"));
    // The art counts its places from 1, so _slots[0] wraps "pos_jiangli1" and _slots[4] wraps
    // "pos_jiangli5".
    for (int i = 0; i < SlotCount; ++i)
        _slots[i] = ui::Position::wrap(*ui::artChild(*art, "pos_jiangli" + std::to_string(i + 1)));
    auto list = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_jiangli"));
    _scroll = ui::ScrollControllerMax::create(list, ui::ScrollControllerMax::HORIZONTAL);
}

CommonRewardWindow::~CommonRewardWindow() = default;

void CommonRewardWindow::destory() {
    if (_btn_close) _btn_close->destory();
    if (_btn_queding) _btn_queding->destory();
    for (auto& slot : _slots) {
        // A second destory finds the slot empty and skips it.
        if (slot) slot->destory();
        slot.reset();
    }
    if (_scroll) _scroll->destory();
    _scroll.reset();
    ui::_WindowBase::destory();
}

}  // namespace view
