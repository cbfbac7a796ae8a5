/*
 * Fills the card face from an owned card, a preview or a table row, and keeps an owned card's
 * numbers current. loadData sorts the object by kind, changes the followed record, writes the
 * texts and then the pictures. showWithCardData works out level, name and stats again, and also
 * runs when the followed record signals update_SN or a matching reply arrives. Both subscriptions
 * point at this object, so destory and the destructor each drop them. After destory the part
 * pointers are null, and the loading methods test for that.
 */
#include "view/common/KapaiMc.h"

#include "gamevo/CardVO.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "view/common/CardLink.h"
#include "xmldata/XMLDataManager.h"

namespace view {

using ui::art::field;

KapaiMc::KapaiMc() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _fnt_lvnum = field(*art, "fnt_lvnum");
    _fnt_name = field(*art, "fnt_name");
    _fnt_gongjinum = field(*art, "fnt_gongjinum");
    _fnt_fangyunum = field(*art, "fnt_fangyunum");
    _fnt_sudunum = field(*art, "fnt_sudunum");
    _fnt_xueliangnum = field(*art, "fnt_xueliangnum");
    _pos_kapai_image = ui::Position::wrap(*ui::artChild(*art, "pos_kapai_image"));
    _pos_kapai_dikuang = ui::Position::wrap(*ui::artChild(*art, "pos_kapai_dikuang"));
    _pos_shuxing = ui::Position::wrap(*ui::artChild(*art, "pos_shuxing"));
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &KapaiMc::onReply);
    listening_ = true;
}

KapaiMc::~KapaiMc() {
    // Repeated here for a card that is deleted without destory; after destory the flag is false
    // and followed_ is null, so nothing is removed twice.
    stopListening();
    if (followed_) followed_->update_SN.remove(this, &KapaiMc::showWithCardData);
}

void KapaiMc::stopListening() {
    if (!listening_) return;
    listening_ = false;
    // existing() can give null, and then there is no signal left to leave.
    if (net::S2CHanlder* replies = net::S2CHanlder::existing())
        replies->Opt_Message_SN.remove(this, &KapaiMc::onReply);
}

void KapaiMc::onReply(const std::string& handler, std::int32_t code) {
    // Only code 1 of this one request redraws the card; other replies on the shared signal are
    // ignored.
    if (handler == net::C2SEmitter::REQ_EquipSureXilianHandler && code == 1) showWithCardData();
}

// Leaves the old record before joining the new one, so loading the same record twice still gives
// one subscription. A null record just ends the following.
void KapaiMc::follow(std::shared_ptr<gamevo::CardVO> record) {
    if (followed_) followed_->update_SN.remove(this, &KapaiMc::showWithCardData);
    followed_ = std::move(record);
    if (followed_) followed_->update_SN.add(this, &KapaiMc::showWithCardData);
}

void KapaiMc::setStats(std::int32_t attack, std::int32_t defense, std::int32_t speed, std::int32_t hp) {
    _fnt_gongjinum->setText(std::to_string(attack));
    _fnt_fangyunum->setText(std::to_string(defense));
    _fnt_sudunum->setText(std::to_string(speed));
    _fnt_xueliangnum->setText(std::to_string(hp));
}

void KapaiMc::loadData(const std::any& object) {
    // The level field stands for all parts here, as they are created together and reset together.
    if (!_fnt_lvnum) return;
    const cardlink::Kind kind = cardlink::kindOf(object);
    const auto row = cardlink::rowOf(object);
    // An unusable object returns before any change, so the card keeps its former data, followed
    // record and pictures.
    if (kind == cardlink::Kind::None || !row) return;
    // Must be stored before the switch, because showWithCardData reads cardData_ and not the
    // argument.
    cardData_ = object;
    std::int32_t wuxing = 0;
    switch (kind) {
        case cardlink::Kind::Owned: {
            auto rec = cardlink::record(object);
            follow(rec);
            wuxing = rec ? static_cast<std::int32_t>(rec->wuxing()) : 0;
            showWithCardData();
            break;
        }
        case cardlink::Kind::Preview: {
            // A preview has no record to follow, so updates of an owned card shown earlier must
            // stop reaching this face.
            follow(nullptr);
            const cardlink::Stats stats = cardlink::previewStats(object);
            // The level and name come from the table row, while the stats and element come from
            // the preview itself.
            _fnt_lvnum->setText(std::to_string(row->lv_init));
            _fnt_name->setText(row->name);
            setStats(stats.attack, stats.defense, stats.speed, stats.blood);
            wuxing = cardlink::previewWuxing(object);
            break;
        }
        default:
            follow(nullptr);
            _fnt_lvnum->setText(std::to_string(row->lv_init));
            _fnt_name->setText(row->name);
            setStats(row->atk, row->def, row->speed, row->hp);
            break;
    }
    setWuxing(wuxing);
    _pos_kapai_image->fillWithBitmapByClassName(row->kapai);
    _pos_kapai_dikuang->fillWithBitmapByClassName(row->kapai_dikuang);
}

void KapaiMc::showWithCardData() {
    // The reply signal reaches this method whatever the card shows, so the kind is checked to keep
    // a preview or table row from being overwritten.
    if (!_fnt_lvnum || cardlink::kindOf(cardData_) != cardlink::Kind::Owned) return;
    const auto rec = cardlink::record(cardData_);
    const auto row = cardlink::rowOf(cardData_);
    if (!rec) return;
    _fnt_lvnum->setText(std::to_string(static_cast<std::int32_t>(rec->level())));
    if (row) _fnt_name->setText(row->name);
    // The stats are computed afresh from the record on each call and not cached, so a changed
    // level, wuqiId, yishanId, shoushiId or element shows at the next redraw.
    const cardlink::Stats stats = cardlink::compute(cardlink::xidOf(cardData_), rec->level(), rec->wuqiId(),
                                                    rec->yishanId(), rec->shoushiId(), rec->wuxing());
    setStats(stats.attack, stats.defense, stats.speed, stats.blood);
}

void KapaiMc::setWuxing(std::int32_t wuxing) {
    if (!_pos_shuxing) return;
    const auto element = xmldata::XMLDataManager::getWuxingById(wuxing);
    if (element) _pos_shuxing->fillWithBitmapByClassName(element->image);
}

void KapaiMc::destory() {
    // Both signals are left first, so no update can arrive while the parts are being taken down.
    follow(nullptr);
    stopListening();
    // The loop runs over pointers to the members, so reset() clears the members themselves and not
    // copies.
    for (auto* text :
         {&_fnt_lvnum, &_fnt_name, &_fnt_gongjinum, &_fnt_fangyunum, &_fnt_sudunum, &_fnt_xueliangnum}) {
        if (*text) (*text)->destory();
        text->reset();
    }
    for (auto* pos : {&_pos_kapai_image, &_pos_kapai_dikuang, &_pos_shuxing}) {
        if (*pos) (*pos)->destory();
        pos->reset();
    }
    cardData_.reset();
    ui::_McBase::destory();
}

}  // namespace view
