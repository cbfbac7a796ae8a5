/*
 * Builds the two codex windows from their clips and takes them down again. Each constructor
 * creates the clip, makes it the window's scene, looks up the named children and puts a scroll or
 * page controller into its placeholder. What the controllers show is not set here; the public
 * members are there for others to fill. Each destory ends the parts first and calls the base last.
 */
#include "view/tujian/TujianWindow.h"

#include <string>
#include <utility>

#include "core/QorEvent.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/Mark_PageScroll.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ViewBuild.h"
#include "view/common/WindowLinks.h"

namespace view {

namespace {

using ui::art::namedButton;

}  // namespace

TujianWindow::TujianWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _pos_scroll_tujian = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_tujian"));
    // The controller is built from the placeholder and then added to it as a child, so the
    // placeholder has to be wrapped first.
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll_tujian, ui::ScrollController::VERTICAL);
    _pos_scroll_tujian->addChild(_scroll);
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &TujianWindow::onClose);
}

TujianWindow::~TujianWindow() = default;

void TujianWindow::onClose(rt::Event&) {
    close();
}

void TujianWindow::destory() {
    if (_btn_close) _btn_close->destory();
    _btn_close.reset();
    // The controller goes before the placeholder that holds it, the reverse of the order in which
    // they were made.
    if (_scroll) _scroll->destory();
    _scroll.reset();
    if (_pos_scroll_tujian) _pos_scroll_tujian->destory();
    _pos_scroll_tujian.reset();
    _WindowBase::destory();
}

TujianXiangxingWindow::TujianXiangxingWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _fnt_name = ui::artChild<rt::TextField>(*art, "fnt_name");
    _fnt_num = ui::artChild<rt::TextField>(*art, "fnt_num");
    _pos_doudou = ui::Position::wrap(*ui::artChild(*art, "pos_doudou"));
    // The marks' row is centred on its origin: the middle of the placeholder.
    _marks = std::make_shared<ui::Mark_PageScroll>();
    const rt::Rectangle& marks = _pos_doudou->rect();
    // A placeholder at x 10 with a width of 200 puts the row's origin at 110.
    _marks->setX(marks.x + marks.width / 2);
    _marks->setY(marks.y);
    _pos_doudou->addChild(_marks);
    _pos_scroll_card = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_card"));
    _pages = std::make_shared<ui::PageController>(*_pos_scroll_card, ui::ScrollController::HORIZONTAL);
    _pos_scroll_card->addChild(_pages);
    _mc_jiangli = ui::artChild<rt::DisplayObjectContainer>(*art, "mc_jiangli");
    // This button and the reward places are children of mc_jiangli, not of the window's clip, so
    // mc_jiangli has to be found first.
    _btn_lingqujiangli = namedButton(*_mc_jiangli, "btn_lingqujiangli");
    // The art counts from 1 and the array from 0: index 0 takes "pos_jiangli1" and index 2 takes
    // "pos_jiangli3".
    for (int i = 0; i < RewardCells; ++i)
        _pos_jiangli[i] =
            ui::Position::wrap(*ui::artChild(*_mc_jiangli, "pos_jiangli" + std::to_string(i + 1)));
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &TujianXiangxingWindow::onClose);
}

TujianXiangxingWindow::~TujianXiangxingWindow() = default;

void TujianXiangxingWindow::onClose(rt::Event&) {
    close();
}

void TujianXiangxingWindow::destory() {
    // Only the close button gets a listener in this class, but both buttons are owned here and
    // ended here.
    for (auto* b : {&_btn_close, &_btn_lingqujiangli}) {
        if (*b) (*b)->destory();
        b->reset();
    }
    if (_pages) _pages->destory();
    _pages.reset();
    if (_marks) _marks->destory();
    _marks.reset();
    for (auto& cell : _pos_jiangli) {
        if (cell) cell->destory();
        cell.reset();
    }
    for (auto* place : {&_pos_doudou, &_pos_scroll_card}) {
        if (*place) (*place)->destory();
        place->reset();
    }
    _fnt_name.reset();
    _fnt_num.reset();
    _mc_jiangli.reset();
    _WindowBase::destory();
}

// Only the list is registered by name; the entry window needs an entry as its parameter and is
// opened by class from the list's row.
void installTujianWindows() {
    WindowLinks::add<TujianWindow>("TujianWindow");
}

}  // namespace view
