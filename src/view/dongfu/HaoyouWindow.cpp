/*
 * Wraps the named children of each window's art in widgets on construction and gives them up in
 * destory(). Only the close and cancel buttons get a handler here, and it just calls the inherited
 * close(); the other widgets are public members for whoever fills the window. Both destory()
 * overrides let go of their own widgets first and end with the base's.
 */
#include "view/dongfu/HaoyouWindow.h"

#include <utility>

#include "core/QorEvent.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollController.h"

namespace view {

namespace {

using ui::art::namedButton;

}  // namespace

using ui::art::release;

// ---- the friend list

HaoyouWindow::HaoyouWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    // The status and user bars stay, the tab bar goes.
    _uiStatus = ui::BarStatus::make(true, false, true);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_tianjiahaoyou = namedButton(*art, "btn_tianjiahaoyou");
    _fnt_haoyou = ui::art::field(*art, "fnt_haoyou");
    // The bar is handed the field made just above, so _fnt_haoyou must be created first; the two
    // share that one object.
    _prg_haoyou = std::make_shared<ui::ProgressManager>(ui::artChild<rt::MovieClip>(*art, "prg"), _fnt_haoyou,
                                                        ui::ProgressManager::LIMIT);
    _mc_haoyou = ui::artChild<rt::MovieClip>(*art, "mc_haoyou");
    _pos_scroll_v_haoyou = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_v_haoyou"));
    // The scroller is built on the position and then added as its child, so the position must be
    // wrapped first, and destory() lets the scroller go before it.
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll_v_haoyou, ui::ScrollController::VERTICAL);
    _pos_scroll_v_haoyou->addChild(_scroll);
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &HaoyouWindow::onClose);
}

HaoyouWindow::~HaoyouWindow() = default;

void HaoyouWindow::onClose(rt::Event&) {
    close();
}

void HaoyouWindow::destory() {
    release(_btn_close);
    release(_btn_tianjiahaoyou);
    release(_prg_haoyou);
    release(_fnt_haoyou);
    release(_scroll);
    release(_pos_scroll_v_haoyou);
    // A bare clip of the art with no widget around it, so only the reference is dropped.
    _mc_haoyou.reset();
    ui::_WindowBase::destory();
}

// ---- adding a friend

TianjiaHaoyouWindow::TianjiaHaoyouWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_suiji = namedButton(*art, "btn_suiji");
    _btn_queding = namedButton(*art, "btn_queding");
    _btn_quxiao = namedButton(*art, "btn_quxiao");
    // Digits, Latin letters and the CJK ideographs, no length limit.
    _fnt_shuru_name = std::make_shared<ui::InputField>(ui::artChild<rt::TextField>(*art, "fnt_shuru_name"));
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &TianjiaHaoyouWindow::onClose);
    // Cancel shares the close button's handler, which does not look at the typed name.
    _btn_quxiao->addEventListener(core::QorEvent::BUTTON_CLICK, this, &TianjiaHaoyouWindow::onClose);
}

TianjiaHaoyouWindow::~TianjiaHaoyouWindow() = default;

void TianjiaHaoyouWindow::onClose(rt::Event&) {
    close();
}

void TianjiaHaoyouWindow::destory() {
    release(_btn_close);
    release(_btn_suiji);
    release(_btn_queding);
    release(_btn_quxiao);
    release(_fnt_shuru_name);
    ui::_WindowBase::destory();
}

}  // namespace view
