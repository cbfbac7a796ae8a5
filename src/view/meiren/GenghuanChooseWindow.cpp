/*
 * Builds the equipment list window and keeps the type and card it was opened with, so that whoever
 * fills the list can read them back. Closing is handled here, while the remove button is merely
 * built and handed out through unloadButton().
 */
#include "view/meiren/GenghuanChooseWindow.h"

#include <utility>

#include "core/QorEvent.h"
#include "models/CardData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/meiren/ZhuangbeiChooseItem.h"

namespace view {

void GenghuanChooseWindow::openFor(const std::string& type, std::shared_ptr<models::CardData> card) {
    ui::WindowManager::getWindowByClass<GenghuanChooseWindow>(
        ui::WindowParams({{TYPE, type}, {CARD, std::move(card)}}))
        ->open();
}

GenghuanChooseWindow::GenghuanChooseWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_close"));
    _btn_close->setName("btn_close");
    _btn_xiexia = ui::Button::create(ui::artChild<rt::MovieClip>(*art, "btn_xiexia"));
    _btn_xiexia->setName("btn_xiexia");
    _pos_scroll_v_genghuan = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_v_genghuan"));
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll_v_genghuan, ui::ScrollController::VERTICAL);
    _pos_scroll_v_genghuan->addChild(_scroll);
    // Sets the row class for the list; no rows are supplied at this point.
    _scroll->initItemClass(ui::GridItemClass::of<ZhuangbeiChooseItem>());
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &GenghuanChooseWindow::onClose);

    // A missing or differently typed param leaves the default: an empty type or a null card.
    // Callers of cardData() therefore have to allow for null.
    if (const auto* type = _params.get<std::string>(TYPE)) type_ = *type;
    if (const auto* card = _params.get<std::shared_ptr<models::CardData>>(CARD)) card_ = *card;
}

GenghuanChooseWindow::~GenghuanChooseWindow() = default;

void GenghuanChooseWindow::onClose(rt::Event&) {
    close();
}

void GenghuanChooseWindow::destory() {
    // The loop runs over the members' addresses, so each reset() empties the member and not a
    // copy.
    for (auto* button : {&_btn_close, &_btn_xiexia}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    // The scroller was built on the position and added to it as a child, so it is destroyed before
    // the position.
    if (_scroll) _scroll->destory();
    _scroll.reset();
    if (_pos_scroll_v_genghuan) _pos_scroll_v_genghuan->destory();
    _pos_scroll_v_genghuan.reset();
    card_.reset();
    _WindowBase::destory();
}

}  // namespace view
