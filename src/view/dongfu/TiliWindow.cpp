/*
 * Builds two windows the same way: each constructor creates its art and wraps the close button,
 * one text and the numbered placeholders, and each destory releases those wrappers before handing
 * over to the base. The windows differ in art class, text child and slot count, so the shared
 * steps sit in two helpers.
 */
#include "view/dongfu/TiliWindow.h"

#include <string>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"

namespace view {

namespace {

// Child names count from 1 and the vector from 0: a count of 3 puts pos_1, pos_2 and pos_3 into
// slots[0] to slots[2].
std::vector<std::shared_ptr<ui::Position>> slotsOf(const rt::DisplayObjectContainer& art, int count) {
    std::vector<std::shared_ptr<ui::Position>> slots;
    for (int i = 1; i <= count; ++i)
        slots.push_back(ui::Position::wrap(*ui::artChild(art, "pos_" + std::to_string(i))));
    return slots;
}

// Works on the caller's members by reference and leaves them null or empty, so a second call finds
// nothing to destroy.
void release(std::shared_ptr<ui::Button>& close, std::shared_ptr<ui::FontField>& text,
             std::vector<std::shared_ptr<ui::Position>>& slots) {
    if (close) close->destory();
    close.reset();
    if (text) text->destory();
    text.reset();
    for (auto& slot : slots)
        if (slot) slot->destory();
    slots.clear();
}

}  // namespace

TiliWindow::TiliWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _fnt_cishu_num = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_cishu_num"));
    slots = slotsOf(*art, 3);
}

TiliWindow::~TiliWindow() = default;

void TiliWindow::destory() {
    release(_btn_close, _fnt_cishu_num, slots);
    _WindowBase::destory();
}

QizhiWindow::QizhiWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _fnt_time = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_time"));
    slots = slotsOf(*art, 2);
}

QizhiWindow::~QizhiWindow() = default;

void QizhiWindow::destory() {
    release(_btn_close, _fnt_time, slots);
    _WindowBase::destory();
}

}  // namespace view
