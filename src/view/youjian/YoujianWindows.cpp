/*
 * Builds the three mail windows out of their clips and takes them apart again. Each constructor
 * creates the clip named by ART_CLASS, keeps it as _scene and binds its parts by name to public
 * members, through which the mediators reach them. The only input handled here is closing.
 * Teardown goes through destory, which lets go of the window's own parts before it hands over to
 * _WindowBase.
 */
#include "view/youjian/YoujianWindows.h"

#include <utility>

#include "core/QorEvent.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ScrollControllerMax.h"
#include "view/common/WindowLinks.h"

namespace view {

namespace {

using ui::art::namedButton;
using ui::art::release;

}  // namespace

// ---- mailbox

YoujianWindow::YoujianWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    // The mailbox alone sets a bar status of its own; the other two windows keep what _WindowBase
    // gives them.
    _uiStatus = ui::BarStatus::make(false, true, false);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _mc_youjian_tishi = ui::artChild<rt::MovieClip>(*art, "mc_youjian_tishi");
    _pos_item_youjian = ui::Position::wrap(*ui::artChild(*art, "pos_item_youjian"));
    // The list is built on its place and then added as that place's child, so destory releases the
    // list first and the place after it.
    _scroll = std::make_shared<ui::ScrollController>(*_pos_item_youjian, ui::ScrollController::VERTICAL);
    _pos_item_youjian->addChild(_scroll);
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &YoujianWindow::onClose);
}

YoujianWindow::~YoujianWindow() = default;

void YoujianWindow::onClose(rt::Event&) {
    close();
}

void YoujianWindow::destory() {
    release(_btn_close);
    release(_scroll);
    release(_pos_item_youjian);
    _mc_youjian_tishi.reset();
    ui::_WindowBase::destory();
}

// ---- one mail

YoujianChakanWindow::YoujianChakanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    Btn_liuyan_huifu = namedButton(*art, "Btn_liuyan_huifu");
    Btn_queding = namedButton(*art, "Btn_queding");
    _fnt_to_player = ui::artChild<rt::TextField>(*art, "fnt_to_player");
    _fnt_mail = ui::artChild<rt::TextField>(*art, "fnt_mail");
    _fnt_wu = ui::artChild<rt::TextField>(*art, "fnt_wu");
    _pos_scroll_jiangli = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_jiangli"));
    // create gets the place as a shared pointer, and no addChild follows here as it does for the
    // mailbox's list.
    _scroll = ui::ScrollControllerMax::create(_pos_scroll_jiangli, ui::ScrollControllerMax::HORIZONTAL);
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &YoujianChakanWindow::onClose);
}

YoujianChakanWindow::~YoujianChakanWindow() = default;

void YoujianChakanWindow::onClose(rt::Event&) {
    close();
}

void YoujianChakanWindow::destory() {
    release(_btn_close);
    release(Btn_liuyan_huifu);
    release(Btn_queding);
    release(_scroll);
    release(_pos_scroll_jiangli);
    // Text fields are just let go, while the buttons, the list and its place go through release.
    _fnt_to_player.reset();
    _fnt_mail.reset();
    _fnt_wu.reset();
    ui::_WindowBase::destory();
}

// ---- a message to a player

HaoyouLiuyanWindow::HaoyouLiuyanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_quxiao = namedButton(*art, "btn_quxiao");
    _btn_queding = namedButton(*art, "btn_queding");
    _fnt_to_player = ui::artChild<rt::TextField>(*art, "fnt_to_player");
    // The art's text field is wrapped in an InputField made with MaxInputNum (150). _fnt_mail is
    // therefore the wrapper here, not a bare text field as in YoujianChakanWindow, and destory
    // passes it to release instead of resetting it.
    _fnt_mail = std::make_shared<ui::InputField>(ui::artChild<rt::TextField>(*art, "fnt_mail"), MaxInputNum);
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &HaoyouLiuyanWindow::onClose);
    // Cancel and close share one handler, which does not look at the text typed.
    _btn_quxiao->addEventListener(core::QorEvent::BUTTON_CLICK, this, &HaoyouLiuyanWindow::onClose);
}

HaoyouLiuyanWindow::~HaoyouLiuyanWindow() = default;

void HaoyouLiuyanWindow::onClose(rt::Event&) {
    close();
}

void HaoyouLiuyanWindow::destory() {
    release(_btn_close);
    release(_btn_quxiao);
    release(_btn_queding);
    release(_fnt_mail);
    _fnt_to_player.reset();
    ui::_WindowBase::destory();
}

// The link names are the class names, not the clip names: the mailbox is added as "YoujianWindow"
// although its ART_CLASS is "WindowYoujian".
void installYoujianWindows() {
    WindowLinks::add<YoujianWindow>("YoujianWindow");
    WindowLinks::add<YoujianChakanWindow>("YoujianChakanWindow");
    WindowLinks::add<HaoyouLiuyanWindow>("HaoyouLiuyanWindow");
}

}  // namespace view
