/*
 * Shows one card kind with its name, star, picture, background and element, plus a mark that can
 * be switched on and off, and opens the card details on a tap. loadData supplies the table row and
 * setCardData the card itself. loadData should come first, because it puts the element back to 0
 * while setCardData shows the card's own. A tap prefers the owned card and otherwise makes one
 * from the row.
 */
#include "view/common/KapaiChouquMc.h"

#include "core/QORTouchEvent.h"
#include "gamevo/CardVO.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "view/common/CardLink.h"
#include "view/common/FeatureLinks.h"
#include "xmldata/XMLDataManager.h"

namespace view {

KapaiChouquMc::KapaiChouquMc(int pickedFrame) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _fnt_name = ui::FontField::create(ui::artChild<rt::TextField>(*art, "fnt_name"));
    _mc_star = ui::artChild<rt::MovieClip>(*art, "mc_star");
    _mc_star->stop();
    _mc_chouzhong = ui::artChild<rt::MovieClip>(*art, "mc_chouzhong");
    // The frame is fixed here for the life of the clip; setPicked only changes whether it is
    // visible.
    _mc_chouzhong->gotoAndStop(pickedFrame);
    _pos_kapai_image = ui::Position::wrap(*ui::artChild(*art, "pos_kapai_image"));
    _pos_kapai_bg = ui::Position::wrap(*ui::artChild(*art, "pos_kapai_bg"));
    _pos_wuxing = ui::Position::wrap(*ui::artChild(*art, "pos_wuxing"));
    art->addEventListener(core::QORTouchEvent::TOUCH_TAP, this, &KapaiChouquMc::onTap);
    listening_ = true;
}

KapaiChouquMc::~KapaiChouquMc() = default;

KapaiChouquMc& KapaiChouquMc::loadData(std::shared_ptr<const xmldata::Node_kapai> row) {
    if (!_fnt_name || !row) return *this;
    row_ = std::move(row);
    _fnt_name->setText(row_->name);
    // The star is used directly as the frame number, so a star of 4 shows frame 4.
    _mc_star->gotoAndStop(row_->star);
    _pos_kapai_image->fillWithBitmapByClassName(row_->kapai);
    _pos_kapai_bg->fillWithBitmapByClassName(row_->fight_dikuang);
    showElement(0);
    return *this;
}

void KapaiChouquMc::setCardData(const std::any& card) {
    if (!_pos_wuxing) return;
    card_ = card;
    // The card is kept even when no record is found for it; the element shown then stays.
    if (const auto record = cardlink::record(card)) showElement(record->wuxing());
}

void KapaiChouquMc::showElement(std::int32_t wuxing) {
    // An element id without a table row leaves the current picture in place.
    if (const auto element = xmldata::XMLDataManager::getWuxingById(wuxing))
        _pos_wuxing->fillWithBitmapByClassName(element->image);
}

void KapaiChouquMc::setPicked(bool picked) {
    if (_mc_chouzhong) _mc_chouzhong->setVisible(picked);
}

void KapaiChouquMc::onTap(rt::MouseEvent&) {
    const auto& open = FeatureLinks::instance().openCardDetails;
    if (!open) return;
    // An owned card is passed on as it is, so the details show that very card.
    if (cardlink::kindOf(card_) == cardlink::Kind::Owned) {
        open(card_);
        return;
    }
    if (!row_) return;
    const std::any owned = cardlink::newOwnedCardOfKind(row_->id);
    // An empty value means no card could be made, and nothing opens.
    if (owned.has_value()) open(owned);
}

void KapaiChouquMc::destory() {
    // Removing the listener needs _scene, so it comes before the base class's teardown; the flag
    // keeps a second destory from removing it again.
    if (listening_ && _scene)
        _scene->removeEventListener(core::QORTouchEvent::TOUCH_TAP, this, &KapaiChouquMc::onTap);
    listening_ = false;
    if (_fnt_name) _fnt_name->destory();
    // The loop runs over pointers to the members, so that reset empties the members themselves and
    // not copies of them.
    for (auto* pos : {&_pos_kapai_image, &_pos_kapai_bg, &_pos_wuxing}) {
        if (*pos) (*pos)->destory();
        pos->reset();
    }
    _fnt_name.reset();
    _mc_star.reset();
    _mc_chouzhong.reset();
    row_.reset();
    card_.reset();
    ui::_McBase::destory();
}

}  // namespace view
