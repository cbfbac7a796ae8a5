/*
 * Shows one obtained card, filled completely in the constructor from the window params. The table
 * row found for the card supplies the description and the star count, and the card clip loads the
 * same value on its own. Opening adds the sound, and a tap leads to the guide report and the
 * close.
 */
#include "view/meiren/HuodeKapaiWindow.h"

#include <utility>

#include "core/Music.h"
#include "core/QORTouchEvent.h"
#include "global/PlayerGuideManager.h"
#include "global/Util.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/BarStatus.h"
#include "ui/Position.h"
#include "view/common/CardLink.h"
#include "view/common/KapaiMc.h"
#include "xmldata/tables/CardTables.h"

namespace view {

HuodeKapaiWindow::HuodeKapaiWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _uiStatus = ui::BarStatus::make(false, false, false);
    _fnt_desc = ui::artChild<rt::TextField>(*art, "fnt_desc");
    _pos_kapai = ui::Position::wrap(*ui::artChild(*art, "pos_kapai"));
    _mc_kapaitexiao1 = ui::artChild<rt::MovieClip>(*art, "mc_kapaitexiao1");
    _mc_kapaitexiao2 = ui::artChild<rt::MovieClip>(*art, "mc_kapaitexiao2");

    // The value is passed on untyped, so an owned card and a table row take the same path through
    // rowOf() and the card clip.
    const std::any& card = _params.value();
    const auto row = cardlink::rowOf(card);
    // Without a row the description is empty and the glows below are set for 0 stars.
    _fnt_desc->setText(row ? row->desc : std::string());
    _kapai = std::make_shared<KapaiMc>();
    _kapai->loadData(card);
    _pos_kapai->fillWithObject(_kapai, false);
    global::Util::adjustKapaiEffect(row ? row->star : 0, _mc_kapaitexiao1.get(), _mc_kapaitexiao2.get());
    addEventListener(core::QORTouchEvent::TOUCH_TAP, this, &HuodeKapaiWindow::onTap);
}

HuodeKapaiWindow::~HuodeKapaiWindow() = default;

void HuodeKapaiWindow::beforeOpen() {
    _WindowBase::beforeOpen();
    // Played on opening and not in the constructor, so merely creating the window stays silent.
    core::Music::playFX(OpenSound);
}

void HuodeKapaiWindow::onTap(rt::Event&) {
    // The click is reported while the window is still open; close() comes after it.
    global::PlayerGuideManager::getInstance().createFadeButtonClick(CloseClick);
    close();
}

void HuodeKapaiWindow::destory() {
    // The card clip was placed in the position, so it is destroyed before its holder.
    if (_kapai) _kapai->destory();
    _kapai.reset();
    if (_pos_kapai) _pos_kapai->destory();
    _pos_kapai.reset();
    _fnt_desc.reset();
    _mc_kapaitexiao1.reset();
    _mc_kapaitexiao2.reset();
    _WindowBase::destory();
}

}  // namespace view
