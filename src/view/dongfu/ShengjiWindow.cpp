/*
 * Wraps the five rows of the level-up window, plays its own sound while it is open and turns a tap
 * into a TAPPED event. The window does not close itself: whoever listens for TAPPED does that. The
 * sound starts in beforeOpen() and stops in beforeClose(), and destory() only releases the texts.
 */
#include "view/dongfu/ShengjiWindow.h"

#include "core/Music.h"
#include "core/QorEvent.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/BarStatus.h"
#include "ui/FontField.h"

namespace view {

namespace {

constexpr const char* Sound = "levelup";

std::shared_ptr<ui::FontField> field(const rt::DisplayObjectContainer& row, const std::string& name) {
    return ui::FontField::create(ui::artChild<rt::TextField>(row, name));
}

}  // namespace

ShengjiWindow::ShengjiWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _uiStatus = ui::BarStatus::make(false, false, false);
    // Filled before the texts, which are looked up through row(). "mc_shengji_item1" goes to
    // rows_[0], which row(1) returns.
    for (int i = 1; i <= RowCount; ++i)
        rows_[static_cast<std::size_t>(i - 1)] =
            ui::artChild<rt::MovieClip>(*art, "mc_shengji_item" + std::to_string(i));
    _fnt_lv = field(*row(1), "fnt_lv");
    _fnt_lv_up = field(*row(1), "fnt_lv_up");
    _fnt_chika = field(*row(2), "fnt_chika");
    _fnt_chika_up = field(*row(2), "fnt_chika_up");
    _fnt_friend = field(*row(3), "fnt_friend");
    _fnt_friend_up = field(*row(3), "fnt_friend_up");
    // Rows 4 and 5 carry one amount each, not a pair of old and new values.
    _fnt_tili = field(*row(4), "fnt_tili");
    _fnt_yongqi = field(*row(5), "fnt_yongqi");
    // The whole window, its dimmed background included, answers the tap.
    addEventListener(rt::MouseEvent::CLICK, this, &ShengjiWindow::onTap);
}

ShengjiWindow::~ShengjiWindow() = default;

void ShengjiWindow::beforeOpen() {
    // The bars are hidden, so the base plays no open sound: this one instead.
    _WindowBase::beforeOpen();
    core::Music::playFxDownBackMusic(Sound);  // at 1.2
}

void ShengjiWindow::beforeClose() {
    // Stopped by the name it was started with, so it does not play on after an early close.
    core::Music::stop(Sound);
    _WindowBase::beforeClose();
}

void ShengjiWindow::onTap(rt::MouseEvent&) {
    core::QorEvent tapped(TAPPED);
    // Nothing follows the dispatch, as a listener may close the window during it.
    dispatchEvent(tapped);
}

void ShengjiWindow::destory() {
    // The loop goes over addresses, so reset() clears the members themselves and not copies of
    // them.
    for (auto* text : {&_fnt_lv, &_fnt_lv_up, &_fnt_chika, &_fnt_chika_up, &_fnt_friend, &_fnt_friend_up,
                       &_fnt_tili, &_fnt_yongqi}) {
        if (*text) (*text)->destory();
        text->reset();
    }
    _WindowBase::destory();
}

}  // namespace view
