/*
 * Builds the three card-choice windows on a common base and offers a static opener for each. The
 * base constructor creates the art, the close button and an empty vertical scroller; the fodder
 * window then adds two buttons and two sum fields from the same art. The openers pack the
 * callback, and for the fodder choice also the main card and the earlier set, into the window
 * parameters. No listeners are attached here and no rows are created. Each destory releases its
 * own widgets before calling its base.
 */
#include "view/meiren/ChooseCardWindows.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"

namespace view {

ChooseCardWindow::ChooseCardWindow(ui::WindowParams params, const char* artClass)
    : _WindowBase(std::move(params)) {
    art_ = rt::ClipLibrary::create(artClass);
    // Both pointers hold the same clip; art_ keeps the MovieClip type that the child lookups here
    // and in the derived window use.
    _scene = art_;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art_, "btn_close"));
    _pos_scroll = ui::Position::wrap(*ui::artChild(*art_, "pos_scroll_v_choseitem"));
    // The scroller is constructed on the place and then added as its child, so the place has to
    // exist first.
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll, ui::ScrollController::VERTICAL);
    _pos_scroll->addChild(_scroll);
}

ChooseCardWindow::~ChooseCardWindow() = default;

void ChooseCardWindow::destory() {
    if (_btn_close) _btn_close->destory();
    _btn_close.reset();
    // The scroller goes before the place it was built on, and the art that contains them is let go
    // after both.
    if (_scroll) _scroll->destory();
    _scroll.reset();
    if (_pos_scroll) _pos_scroll->destory();
    _pos_scroll.reset();
    art_.reset();
    _WindowBase::destory();
}

ChooseShengjiWindow::ChooseShengjiWindow(ui::WindowParams params)
    : ChooseCardWindow(std::move(params), ART_CLASS) {}

void ChooseShengjiWindow::openFor(ChooseCardCallBack callBack) {
    // The callback is the entire parameter here, not an entry under a key as in the fodder choice.
    ui::WindowManager::getWindowByClass<ChooseShengjiWindow>(ui::WindowParams::whole(std::move(callBack)))
        ->open();
}

ChooseJinhuaWindow::ChooseJinhuaWindow(ui::WindowParams params)
    : ChooseCardWindow(std::move(params), ART_CLASS) {}

void ChooseJinhuaWindow::openFor(ChooseCardCallBack callBack) {
    ui::WindowManager::getWindowByClass<ChooseJinhuaWindow>(ui::WindowParams::whole(std::move(callBack)))
        ->open();
}

ChooseTunshiWindow::ChooseTunshiWindow(ui::WindowParams params)
    : ChooseCardWindow(std::move(params), ART_CLASS) {
    // The base constructor has already run, so art_ is ready for these lookups.
    _btn_queding = ui::Button::create(ui::artChild<rt::MovieClip>(*art_, "btn_queding"));
    _btn_queding->setName("btn_queding");
    _btn_yijianxuanze = ui::Button::create(ui::artChild<rt::MovieClip>(*art_, "btn_yijianxuanze"));
    _fnt_tunshiexp = ui::FontField::create(ui::artChild<rt::TextField>(*art_, "fnt_tunshiexp"));
    _fnt_tunshicost = ui::FontField::create(ui::artChild<rt::TextField>(*art_, "fnt_tunshicost"));
}

ChooseTunshiWindow::~ChooseTunshiWindow() = default;

void ChooseTunshiWindow::openFor(std::shared_ptr<models::CardData> main, TunshiCallBack callBack,
                                 std::vector<std::shared_ptr<models::CardData>> chosen) {
    // The list is passed by value and moved in, so later picks do not alter the caller's list; the
    // cards in it remain shared objects.
    ui::WindowManager::getWindowByClass<ChooseTunshiWindow>(
        ui::WindowParams({{CARD_DATA, std::move(main)},
                          {CALL_BACK, std::move(callBack)},
                          {AREADY_CHOOSE, std::move(chosen)}}))
        ->open();
}

void ChooseTunshiWindow::destory() {
    for (auto* button : {&_btn_queding, &_btn_yijianxuanze}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    // The sum fields are just let go, while the buttons above are destroyed explicitly first.
    _fnt_tunshiexp.reset();
    _fnt_tunshicost.reset();
    ChooseCardWindow::destory();
}

}  // namespace view
